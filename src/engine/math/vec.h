#pragma once

#include <glm/glm.hpp>

namespace lunora::inline engine {

/// A point or a size. Y points up: in the world, on canvases and on the screen.
using Vec2 = glm::vec2;

/// A cell of a tile grid.
using Cell = glm::ivec3;

/// `from` moved by at most `step` towards `to`.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
  const float distance = glm::distance(from, to);
  return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

/// The blend of `from` and `to` at `t`, which is held within 0 and 1.
template <class T>
T Lerp(T from, T to, float t) {
  return t >= 1 ? to : t <= 0 ? from : from + (to - from) * t;
}

/// The vector of length 1 that is `degrees` anticlockwise from the x axis.
inline Vec2 Direction(float degrees) {
  return {glm::cos(glm::radians(degrees)), glm::sin(glm::radians(degrees))};
}

/// The angle of `direction` in degrees, anticlockwise from the x axis.
inline float AngleOf(Vec2 direction) {
  return glm::degrees(glm::atan(direction.y, direction.x));
}

}  // namespace lunora::inline engine
