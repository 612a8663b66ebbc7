#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "match3/rules/target_object.h"

namespace lunora::match3 {

/// Where a row of goals is shown. `Panel` is the live one beside the board.
enum class TargetType { PrePlay, Remind, Panel, Lose };

/// Keeps a label up to date with `TextUpdate`, while that is set.
class TargetText : public Component {
 public:
  Ref<Label> textObject;
  std::function<std::string()> TextUpdate;

 private:
  void Update() override;
};

/// One goal: its picture, and its count or the mark that it was met or missed.
class TargetIcon : public Component {
 public:
  Ref<Image> imageRenderer;
  Ref<Label> textObj;
  Ref<Image> checkObject;
  /// The check mark, and the failed mark.
  std::array<SpritePtr, 2> checkUncheck;
  int count = 0;
  TargetType type = TargetType::PrePlay;

  void SetTarget(const TargetObject& goal, TargetType shownIn);

  /// How many the level still needs.
  std::string GetCount() const;

  /// Where its picture is, seen in the board's world.
  Vec2 WorldPosition() const;

  /// Gives its picture a bounce, as something has flown into it.
  void Bounce();

 private:
  void Update() override;
  int Remaining() const;
  /// Shows `mark` in place of the count, or the count again for none.
  void ShowMark(const SpritePtr& mark);

  std::string icon_;
};

}  // namespace lunora::match3
