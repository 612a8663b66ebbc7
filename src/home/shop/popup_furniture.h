#pragma once

#include <string>

#include "engine/ui/image.h"
#include "foundation/popups/popups.h"

namespace lunora::home {

/// Shows one piece of furniture large, for a moment.
class PopupFurniture : public Popup<PopupFurniture> {
 public:
  static constexpr PopupTemplate kTemplate{"Prefabs/Popups/PopupFurniture", PopupCanvas::Three};

  Ref<Image> item;
  /// The seconds until it hides itself.
  float delayTime = 2;

  void InitUI(const std::string& furnitureId);
  void Disappear(Action onClose = {}) override;
};

void BuildPopupFurniture(GameObject& object);

}  // namespace lunora::home
