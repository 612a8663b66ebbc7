#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"
#include "match3/hud/level_layout.h"

namespace lunora::match3 {

/// Shifts its object sideways, when that is shown, if it sticks out of the screen.
class KeepUIInScreen : public Component {
 protected:
  void OnEnable() override;
};

/// Grows its object, pinned to a corner of a screen canvas, with the rows above and below the
/// board, keeping it as far from the corner for its size.
class ScaledWithRows : public Component {
 private:
  void Start() override { pinned_ = Object().position; }
  void Update() override;

  Vec2 pinned_{0};
};

/// Keeps its object, pinned to the bottom of a screen canvas, there; but on a screen too narrow for
/// the columns, in the place of the boosters' row, grown with it, and that row hidden while it
/// shows. For a note that has the player's eye while the boosters can wait.
class InPlaceOfBoosters : public Component {
 private:
  void Awake() override { pinned_ = Object().position; }
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  Vec2 pinned_{0};
  Ref<GameObject> boosters_;
};

/// Keeps its object, a child of a screen canvas, where the level's layout puts it: in the middle of
/// the room that the board leaves on one side, shrunk to fit where that room is narrow; or, on a
/// screen too narrow for that, in a row above the board (the left column) or below it (the right).
class SideColumn : public Component {
 public:
  enum class Side { Left = -1, Right = 1 };

  /// Its width where nothing shrinks it.
  static constexpr float kWidth = kColumnWidth;

  /// Adds such a column, as high as the reference screen, to `canvas`.
  static GameObject& Create(GameObject& canvas, std::string name, Side side);

  explicit SideColumn(Side side) : side_(side) {}

  /// Lines up the column's parts as a column, or with `stacked` as a row; called whenever that
  /// changes.
  std::function<void(bool stacked)> arrange;

 private:
  void Update() override;

  Side side_;
  std::optional<bool> stacked_;
};

}  // namespace lunora::match3
