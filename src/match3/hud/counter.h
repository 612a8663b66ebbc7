#pragma once

#include "engine/ui/label.h"

namespace lunora::match3 {

/// Keeps the label on its object showing one number of the level. The object's name says which:
/// "Limit", "Level", "TargetBlocks", "TargetIngr1", "TargetIngr2", "TargetScore", "Lifes" or
/// "Gems".
class Counter_ : public Component {
 protected:
  void OnEnable() override;

 private:
  void Update() override;
  void ShowMoves(int moves);
  void ShowTime(int seconds);

  Ref<Label> txt_;
  int levelNum_ = 0;
  /// When the warning that time is running out last sounded.
  double lastTime_ = 0;
};

}  // namespace lunora::match3
