#pragma once

#include "engine/scene/component.h"

namespace lunora::inline engine {

/// Keeps its object a few times the canvas's size, so that it covers the screen from wherever on it
/// the object stands, as a catcher of stray taps or a dimmed backdrop must, in a window of any
/// shape: a tall window's canvas is tall. The object stands centred on its position.
class ScreenCover : public Component {
 private:
  void OnEnable() override;
  void Update() override;
  void Fit();
};

}  // namespace lunora::inline engine
