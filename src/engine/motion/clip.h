#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/math/ease.h"
#include "engine/scene/game_object.h"

namespace lunora::inline engine {

/// A value at a time. `ease` shapes the way to it from the key before.
struct Keyframe {
  float time = 0;
  float value = 0;
  Ease ease = Ease::InOutSine;
};

/// The value of `keys` at `time`; the first and the last hold before and after. Needs a key.
float Sample(const std::vector<Keyframe>& keys, float time);

/// What a clip can move on an object. `Active` is on from 0.5.
enum class Property { X, Y, Scale, ScaleX, ScaleY, Rotation, Opacity, Active };

/// A keyframe animation with events, played by an `Animator`. It lasts until its last key or event.
struct Clip {
  struct Track {
    std::function<void(float)> apply;
    std::vector<Keyframe> keys;
  };
  struct Event {
    float time;
    Action action;
  };

  Clip& Animate(GameObject& object, Property property, std::vector<Keyframe> keys);
  Clip& Animate(std::function<void(float)> apply, std::vector<Keyframe> keys);
  /// Calls `action` when the clip passes `time`.
  Clip& At(float time, Action action);
  Clip& Loop();
  /// Goes on with the animator's clip `name` at the end.
  Clip& Then(std::string name);

  std::vector<Track> tracks;
  std::vector<Event> events;
  float length = 0;
  bool loop = false;
  std::string next;
};

}  // namespace lunora::inline engine
