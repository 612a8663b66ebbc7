#pragma once

#include <string>

#include "engine/ui/image.h"

namespace lunora::home {

/// One swatch of the adjust panel: the piece's icon in one of its colours.
class FurnColorItem : public Component {
 public:
  static constexpr std::string_view kTemplatePath = "Prefabs/Room/FurnColorItem";

  Ref<Image> _furnImage;
  Ref<GameObject> _activeImage;
  Ref<GameObject> _isLockGroup;

  void SetData(std::string color, SpritePtr sprite, bool isChoosing, bool isLock);
  void SetChoosingThisColor(bool value);
  void OnColorClicked();

 private:
  std::string color_;
  bool isChoosing_ = false;
};

void BuildFurnColorItem(GameObject& object);

}  // namespace lunora::home
