/*
 * Builds a poking hand in three nested objects and keeps the outermost on a target: that one is
 * placed and mirrored, the wrist inside it is tilted, and the picture inside that pokes.
 */
#include "tutorial/overlay/finger.h"

#include "engine/motion/tween.h"
#include "foundation/kit/kit.h"
#include "tutorial/overlay/orders.h"

namespace lunora::tutorial {
namespace {

/// How far into the target the fingertip reaches, as fractions of its size.
constexpr Vec2 kReach{0.1f, 0.7f};
/// From upright to pointing right and a little down.
constexpr float kTilt = -118;
constexpr float kPokeLength = 44;
constexpr float kPokeSeconds = 0.42f;

}  // namespace

GameObject& AddHand(GameObject& parent) {
  Image& hand = Kit::Picture(parent, "hand", "UI/finger", {});
  hand.sorting = Order::kPointer;
  if (hand.sprite) hand.Object().pivot = hand.sprite->pivot;
  return hand.Object();
}

Finger& Finger::Create(GameObject& parent, std::string name) {
  GameObject& object = parent.AddChild(std::move(name));
  object.SetActive(false);
  GameObject& wrist = object.AddChild("wrist");
  wrist.rotation = kTilt;
  // The poke runs along the tilted wrist, and leaves alone the position that LateUpdate sets on
  // the outer object.
  Tweens::Move(AddHand(wrist), {0, -kPokeLength}, kPokeSeconds).With(Ease::InOutSine).PingPong();
  return object.Add<Finger>();
}

void Finger::PointAt(GameObject& target, bool isTargetRight) {
  target_ = target;
  Object().scale.x = isTargetRight ? 1 : -1;
  Object().SetActive(true);
  LateUpdate();
}

void Finger::LateUpdate() {
  if (!target_) return;
  // Mirrored, it reaches in from the other edge: 0.1 of the target's width becomes 0.9.
  const float x = Object().scale.x > 0 ? kReach.x : 1 - kReach.x;
  Object().SetScreenPosition(target_->ScreenRect().At({x, kReach.y}));
}

}  // namespace lunora::tutorial
