#pragma once

#include "engine/scene/component.h"

namespace lunora::match3 {

/// Shifts its object sideways, when that is shown, if it sticks out of the screen.
class KeepUIInScreen : public Component {
 protected:
  void OnEnable() override;
};

/// Keeps its object, a child of a screen canvas, in the middle of the room that the board leaves on
/// one side, shrunk to fit where that room is narrow; but within sight of the board on a very wide
/// screen.
class SideColumn : public Component {
 public:
  enum class Side { Left = -1, Right = 1 };

  /// Its width where nothing shrinks it.
  static constexpr float kWidth = 290;

  /// Adds such a column, as high as the reference screen, to `canvas`.
  static GameObject& Create(GameObject& canvas, std::string name, Side side);

  explicit SideColumn(Side side) : side_(side) {}

 private:
  void Update() override;

  Side side_;
};

}  // namespace lunora::match3
