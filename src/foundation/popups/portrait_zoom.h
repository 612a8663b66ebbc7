#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace lunora::inline foundation {

/// On the object of a popup: in a window taller than wide, enlarges the popup until its panel
/// spans the width but for a margin, as a phone's popups do. Laid out for a landscape screen, it
/// would otherwise stand as a small card in the middle of a tall one, its texts a third of their
/// size. The object becomes a smaller canvas of its own, zoomed to cover the screen, so that its
/// backdrop still covers the screen and what stands at the screen's edges stays there.
class PortraitZoom : public Component {
 public:
  explicit PortraitZoom(GameObject& panel) : panel_(panel) {}

  /// 1 in a landscape window.
  float Zoom() const;

 private:
  void OnEnable() override;
  /// After the popup has laid itself out for the shape.
  void LateUpdate() override;
  void Fit();

  Ref<GameObject> panel_;
};

}  // namespace lunora::inline foundation
