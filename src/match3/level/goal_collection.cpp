/*
 * Counts a collected thing toward the level's goals and shows it on its way.
 * `CheckCollectedTarget` first lets a magnet, if there is one, pull in a copy of the picture, and
 * then offers the thing to each unfinished goal; where one takes it, another copy flies to that
 * goal's icon in the panel. The goals change at once, and the flights are only for show.
 */
#include "match3/level/goal_collection.h"

#include "engine/motion/tween.h"
#include "match3/board/board_templates.h"
#include "match3/board/feedback.h"
#include "match3/hud/targets_group.h"
#include "match3/level/level_manager.h"

namespace lunora::match3 {
namespace {

constexpr float kPullSeconds = 0.5f;
constexpr float kPullStartScale = 0.25f;
constexpr float kPullGrowSeconds = 0.2f;
// Growing and then travelling take 0.2 + 0.25 = 0.45 seconds, within the 0.5 given to the blur.
constexpr float kPullTravelSeconds = 0.25f;

constexpr float kFlightScale = 0.5f;
/// The length of a flight's curves, which are run through at about half speed.
constexpr float kFlightTime = 0.5f;
constexpr float kSlowestFlight = 0.4f;
constexpr float kFastestFlight = 0.6f;

void PullIntoMagnet(const SpriteRenderer& picture, const GameObject& magnet) {
  const Vec2 at = picture.Object().WorldPosition();
  GameObject* blur = ShowMotionBlur(picture.sprite, true, at, kPullSeconds);
  if (!blur) return;
  blur->scale = Vec2(kPullStartScale);
  Tweens::Scale(*blur, 1, kPullGrowSeconds);
  Tweens::MoveInWorld(*blur, magnet.WorldPosition(), kPullTravelSeconds).Delay(kPullGrowSeconds);
}

/// The copy dips first, and then swoops to `icon`.
void StartAnimateIngredient(SpritePtr sprite, Vec2 from, Ref<TargetIcon> icon) {
  GameObject& copy = Scenes::Root().AddChild("Collected", Place::At(from));
  copy.scale = Vec2(kFlightScale);
  copy.Add<SpriteRenderer>(std::move(sprite), BoardSorting::kCollected);

  // Read once, so the copy flies to where the icon was at take-off.
  const Vec2 to = icon->WorldPosition();
  const std::vector<Keyframe> x{{0, from.x}, {0.4f, to.x}};
  const std::vector<Keyframe> y{
      {0, from.y}, {0.2f, from.y + Scatter(-2, 0.5f)}, {kFlightTime, to.y}};
  const auto fly = [&copy, x, y](float time) {
    copy.position = {Sample(x, time), Sample(y, time)};
  };
  // The curves' time runs evenly from 0 to 0.5, in between 0.5 / 0.6 = 0.83 and 0.5 / 0.4 = 1.25
  // seconds.
  Tweens::Value(copy, 0, kFlightTime, kFlightTime / Scatter(kSlowestFlight, kFastestFlight), fly)
      .With(Ease::Linear)
      .Then([&copy, icon] {
        copy.Destroy();
        // The icon may have gone while the copy was in the air.
        if (icon) icon->Bounce();
        SoundBase::Play(Sound::collectMissionTarget);
      });
}

}  // namespace

void CheckCollectedTarget(const Collected& thing, const SpriteRenderer& picture,
                          Ref<GameObject> magnet) {
  if (magnet) PullIntoMagnet(picture, *magnet);
  LevelManager& level = LevelManager::THIS();
  for (std::size_t index = 0; index < level.targetObject.size(); ++index) {
    TargetObject& goal = level.targetObject[index];
    // `Done` is asked first, so a finished goal takes nothing more. The loop goes on after a
    // match, as one thing can count for several goals.
    if (goal.Done() || !goal.SetOff(thing, 1, level.Score)) continue;
    // The goal has been counted by now, so without an icon only the flight is left out.
    TargetIcon* guiObj = TargetsGroup::GuiObj(index);
    if (!guiObj) continue;
    // A layer's own picture is drawn to another scale than a piece's.
    StartAnimateIngredient(thing.isBlockLayer ? GoalIconSprite(goal.icon) : picture.sprite,
                           picture.Object().WorldPosition(), guiObj);
  }
}

}  // namespace lunora::match3
