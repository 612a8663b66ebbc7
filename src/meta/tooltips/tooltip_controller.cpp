/*
 * Creates speech dialogs on the popup canvas and remembers the latest one for HideTooltip.
 * ShowToolTip stores the speech in the dialog, and Start copies it into the labels, so the data
 * must be set before Start runs.
 */
#include "meta/tooltips/tooltip_controller.h"

#include "engine/core/service.h"
#include "engine/scene/templates.h"
#include "foundation/popups/popups.h"

namespace lunora::meta {
namespace {

struct LastTooltip {
  Ref<TooltipController> instance;
};

}  // namespace

void TooltipController::ShowToolTip(TooltipType type, const std::any& data) {
  GameObject* canvas = Popups::CanvasPopup4();
  if (type != TooltipType::DIALOG || !canvas) return;
  auto* dialog = Instantiate<TooltipDialog>(TooltipDialog::kTemplatePath, *canvas);
  // Replaces the reference without destroying an older dialog, which then closes by its own tap.
  Service<LastTooltip>().instance = dialog;
  // The pointer form yields null for another type instead of throwing.
  const auto* speech = std::any_cast<TooltipDialogData>(&data);
  if (dialog && speech) dialog->data = *speech;
}

void TooltipController::HideTooltip() {
  if (const auto shown = tooltipInstance()) shown->Object().Destroy();
}

Ref<TooltipController> TooltipController::tooltipInstance() {
  return Service<LastTooltip>().instance;
}

void TooltipDialog::Start() {
  textContent->text = data.textContent;
  textCharacterName->text = data.character;
}

}  // namespace lunora::meta
