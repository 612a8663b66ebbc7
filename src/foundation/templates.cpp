/*
 * Ties each template path to the function that builds its object, so that Templates::Find can give
 * the builder for a path.
 */
#include "foundation/templates.h"

#include "engine/scene/templates.h"
#include "foundation/hud/fx_currency.h"
#include "foundation/popups/toast.h"

namespace lunora::inline foundation {

void RegisterFoundationTemplates() {
  Templates::Register(Toast::kTemplatePath, BuildToast);
  Templates::Register(FxCurrency::kTemplatePath, BuildFxCurrency);
  Templates::Register(FxCurrency::kIconTemplatePath, BuildFxCurrencyIcon);
}

}  // namespace lunora::inline foundation
