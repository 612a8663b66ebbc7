/*
 * Builds clips through chained calls and reads values off their keys. Animate and At stretch
 * `length` to the latest key or event, which is where the animator ends or loops the clip. Tracks
 * reach their target through a function of one number, so object properties and custom setters are
 * played alike.
 */
#include "engine/motion/clip.h"

#include <algorithm>

namespace lunora::inline engine {
namespace {

void SetProperty(GameObject& object, Property property, float value) {
  switch (property) {
    case Property::X:
      object.position.x = value;
      break;
    case Property::Y:
      object.position.y = value;
      break;
    case Property::Scale:
      object.scale = Vec2(value);
      break;
    case Property::ScaleX:
      object.scale.x = value;
      break;
    case Property::ScaleY:
      object.scale.y = value;
      break;
    case Property::Rotation:
      object.rotation = value;
      break;
    case Property::Opacity:
      object.opacity = value;
      break;
    case Property::Active:
      object.SetActive(value >= 0.5f);
      break;
  }
}

}  // namespace

float Sample(const std::vector<Keyframe>& keys, float time) {
  // Finds the first key later than `time`, so the keys must be in order of time. Since `next` is
  // later than `last`, the division below is never by zero, even with two keys at one time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Keyframe& last = *std::prev(next);
  // Between keys at 1 and 3, a `time` of 1.5 gives 0.25 before easing.
  const float fraction = (time - last.time) / (next->time - last.time);
  return glm::mix(last.value, next->value, Eased(next->ease, fraction));
}

Clip& Clip::Animate(GameObject& object, Property property, std::vector<Keyframe> keys) {
  return Animate(
      [target = Ref(object), property](float value) {
        // The object may be gone while the clip lives on; its track then does nothing.
        if (target) SetProperty(*target, property, value);
      },
      std::move(keys));
}

Clip& Clip::Animate(std::function<void(float)> apply, std::vector<Keyframe> keys) {
  if (keys.empty()) return *this;
  length = std::max(length, keys.back().time);
  tracks.push_back({std::move(apply), std::move(keys)});
  return *this;
}

Clip& Clip::At(float time, Action action) {
  length = std::max(length, time);
  // Keeps events sorted, as the animator walks them by index; those of equal time stay in the
  // order of their adding.
  events.insert(std::ranges::upper_bound(events, time, {}, &Event::time),
                {time, std::move(action)});
  return *this;
}

Clip& Clip::Loop() {
  loop = true;
  return *this;
}

Clip& Clip::Then(std::string name) {
  next = std::move(name);
  return *this;
}

}  // namespace lunora::inline engine
