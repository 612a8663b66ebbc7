/*
 * Flies a picture in a straight line to a world point, turning it as it goes, then sets it upright
 * and idles until the next Init.
 */
#include "match3/board/shuffle_item.h"

namespace lunora::match3 {
namespace {

constexpr float kArrived = 0.0001f;
constexpr float kDegreesPerFrame = 10;

}  // namespace

void ShuffleItem::Init(SpritePtr picture, Vec2 destination) {
  sprite->sprite = std::move(picture);
  destination_ = destination;
  // Measured once, so that the speed stays even: 3 units in 0.6 s make 5 units a second all the
  // way.
  distance_ = glm::distance(Object().WorldPosition(), destination);
  startEffect_ = true;
  Object().rotation = 0;
}

void ShuffleItem::Update() {
  if (!startEffect_) return;
  const Vec2 here = Object().WorldPosition();
  if (glm::distance(here, destination_) < kArrived) {
    Object().rotation = 0;
    startEffect_ = false;
    return;
  }
  Object().SetWorldPosition(MoveTowards(here, destination_, distance_ / time * Time::Delta()));
  Object().rotation += kDegreesPerFrame;
}

}  // namespace lunora::match3
