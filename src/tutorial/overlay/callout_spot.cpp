#include "tutorial/overlay/callout_spot.h"

#include <algorithm>
#include <limits>

namespace lunora::tutorial {
namespace {

/// How finely the places are tried.
constexpr float kStep = 20;
/// Between the plate and its arrow.
constexpr float kArrowGap = 4;
/// How much nearer a later shape has to stand to be taken.
constexpr float kLaterShapeCost = 300;
/// Any overlap outweighs any distance.
constexpr float kOverlapCost = 1e7f;

float Area(const Rect& rect) {
  const Vec2 size = rect.Size();
  return size.x * size.y;
}

/// How far apart the two are, 0 if they touch.
float Gap(const Rect& a, const Rect& b) {
  return glm::length(glm::max(glm::max(a.min - b.max, b.min - a.max), Vec2(0)));
}

/// The arrow beside `plate`, on the side that faces `target`, and clear of the `portrait` there.
Rect PlaceArrow(const Rect& plate, const Rect& portrait, const Rect& target, CalloutSpot& spot) {
  const Vec2 apart = glm::max(target.min - plate.max, plate.min - target.max);
  const Vec2 towards = target.Centre() - plate.Centre();
  const bool upright = apart.y >= apart.x;
  const int axis = upright ? 1 : 0;
  const int across = 1 - axis;
  spot.pointing = Vec2(0);
  spot.pointing[axis] = towards[axis] > 0 ? 1 : -1;

  Vec2 size = kCalloutArrow;
  if (!upright) std::swap(size.x, size.y);
  float low = plate.min[across] + size[across];
  float high = plate.max[across] - size[across];
  // On the edge that Lunoria stands out of, the arrow keeps to the free part.
  const float edge = spot.pointing[axis] > 0 ? plate.max[axis] : plate.min[axis];
  if (portrait.min[axis] <= edge && edge <= portrait.max[axis]) {
    low = std::max(low, portrait.max[across] + size[across] / 2);
  }
  spot.arrow[across] = std::clamp(target.Centre()[across], low, std::max(low, high));
  spot.arrow[axis] = edge + spot.pointing[axis] * (size[axis] / 2 + kArrowGap);
  // It points at the nearest part of the target, which may lie off to one side.
  const Vec2 aim = glm::clamp(spot.arrow, target.min, target.max) - spot.arrow;
  if (glm::length(aim) > 0) spot.pointing = glm::normalize(aim);
  return Rect::Around(spot.arrow, size);
}

bool Within(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
}

}  // namespace

CalloutSpot FindCalloutSpot(std::span<const CalloutShape> shapes, const Rect& target,
                            std::span<const Rect> keepClear, const Rect& area) {
  CalloutSpot best;
  float bestCost = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const CalloutShape& shape = shapes[i];
    const Vec2 half = shape.plate / 2.f;
    for (float x = area.min.x + half.x; x <= area.max.x - half.x; x += kStep) {
      for (float y = area.min.y + half.y; y <= area.max.y - half.y; y += kStep) {
        CalloutSpot spot{.shape = i, .centre = {x, y}};
        const Rect plate = Rect::Around(spot.centre, shape.plate);
        const Rect portrait{spot.centre + shape.portrait.min, spot.centre + shape.portrait.max};
        const Rect arrow = PlaceArrow(plate, portrait, target, spot);
        if (!Within(portrait, area) || !Within(arrow, area)) continue;
        float covered = 0;
        for (const Rect& clear : keepClear) {
          for (const Rect& part : {plate, portrait, arrow})
            covered += Area(part.Intersection(clear));
        }
        const float cost = (covered > 0 ? kOverlapCost + covered : 0) + Gap(plate, target) +
                           0.1f * glm::distance(spot.centre, target.Centre()) +
                           static_cast<float>(i) * kLaterShapeCost;
        if (cost < bestCost) {
          bestCost = cost;
          best = spot;
        }
      }
    }
  }
  return best;
}

}  // namespace lunora::tutorial
