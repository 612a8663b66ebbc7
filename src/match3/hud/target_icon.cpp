/*
 * Shows one goal as a picture with either a count or a mark. `SetTarget` fills the icon, and for
 * most goals in the panel also gives the label's `TargetText` a function that fetches the
 * remaining count on every update. `Update` swaps count and mark by the live goal, which is looked
 * up by icon name each time, so no reference to a goal is kept.
 */
#include "match3/hud/target_icon.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/motion/tween.h"
#include "engine/render/camera.h"
#include "match3/board/board_templates.h"
#include "match3/level/level_manager.h"

namespace lunora::match3 {
namespace {

void Pop(GameObject& object, float fromScale) {
  // A tween still running from an earlier pop would go on changing the scale.
  Tweens::Cancel(object);
  object.scale = Vec2(fromScale);
  Tweens::Scale(object, 1, 0.3f).With(Ease::OutBack);
}

}  // namespace

void TargetText::Update() {
  if (TextUpdate) textObject->text = TextUpdate();
}

void TargetIcon::SetTarget(const TargetObject& goal, TargetType shownIn) {
  type = shownIn;
  icon_ = goal.icon;
  count = goal.targetCount;
  imageRenderer->sprite = GoalIconSprite(goal.icon);
  textObj->text = std::to_string(count);
  // Icons are filled again for later goals, so a mark left from before has to go.
  ShowMark(nullptr);

  if (goal.type == Target::NONE) return;
  if (goal.type == Target::SCORE) {
    if (type == TargetType::Panel) count = LevelManager::THIS().star1;
    textObj->text = std::to_string(1);
  } else if (type == TargetType::Panel) {
    textObj->text = GetCount();
    textObj->Object().Get<TargetText>()->TextUpdate = [this] { return GetCount(); };
  } else if (type == TargetType::Lose) {
    const char* color = goal.countCollected == count ? "#2da51d" : "#e52239";
    textObj->text = fmt::format("<color={}>{}</color>/{}", color, goal.countCollected, count);
  }
}

std::string TargetIcon::GetCount() const {
  return std::to_string(Remaining());
}

Vec2 TargetIcon::WorldPosition() const {
  return Camera::Main()->ScreenToWorld(imageRenderer->Object().ScreenPosition());
}

void TargetIcon::Bounce() {
  Pop(imageRenderer->Object(), 1.35f);
}

void TargetIcon::Update() {
  if (type != TargetType::Panel) return;
  const GameState state = LevelManager::THIS().gameStatus();
  // Tested before the game state, so a goal that was met keeps its check mark in a lost level.
  if (Remaining() <= 0) return ShowMark(checkUncheck[0]);
  const bool failed = state == GameState::GameOver || state == GameState::PreFailed;
  ShowMark(failed ? checkUncheck[1] : nullptr);
}

int TargetIcon::Remaining() const {
  const TargetList& goals = LevelManager::THIS().targetObject;
  // The first goal with this icon is taken. One missing from the list counts as zero, which the
  // panel shows as met.
  const auto goal = std::ranges::find(goals, icon_, &TargetObject::icon);
  return goal == goals.end() ? 0 : goal->GetCount();
}

void TargetIcon::ShowMark(const SpritePtr& mark) {
  // `Update` asks for the same mark again and again; only a new one pops, or the animation would
  // keep restarting from zero.
  if (mark && mark != checkObject->sprite) Pop(checkObject->Object(), 0);
  checkObject->sprite = mark;
  checkObject->Object().SetActive(mark != nullptr);
  textObj->Object().SetActive(mark == nullptr);
}

}  // namespace lunora::match3
