#include "tutorial/overlay/callout_spot.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace lunora::tutorial {
namespace {

/// How finely the places are tried.
constexpr float kStep = 20;
/// Between the plate and its arrow.
constexpr float kArrowGap = 4;
/// How far the arrow may stand out from the plate, or back into it, to reach its target: enough to
/// make up for the steps between the places tried.
constexpr float kMostOut = 2 * kStep;
constexpr float kMostIn = kStep;
/// How much nearer a later shape has to stand to be taken.
constexpr float kLaterShapeCost = 300;

/// How a place ranks, the least first: an arrow that misses outweighs any overlap, and any
/// overlap outweighs any distance. Then come what it covers and how far it stands, together.
using Rank = std::tuple<bool, bool, float>;

float Area(const Rect& rect) {
  const Vec2 size = rect.Size();
  return size.x * size.y;
}

/// How far apart the two are, 0 if they touch.
float Gap(const Rect& a, const Rect& b) {
  return glm::length(glm::max(glm::max(a.min - b.max, b.min - a.max), Vec2(0)));
}

bool Within(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
}

/// The point of [low, high] nearest to [from, to].
float NearestTo(float low, float high, float from, float to) {
  return std::clamp((std::max(from, low) + std::min(to, high)) / 2, low, std::max(low, high));
}

/// The arrow beside `plate`, on the side that faces `target` and clear of the `portrait` there,
/// moved out or in along its way until its tip reaches `target`. Whether it could.
bool PlaceArrow(const Rect& plate, const Rect& portrait, const Rect& target, CalloutSpot& spot,
                Rect& arrow) {
  const Vec2 apart = glm::max(target.min - plate.max, plate.min - target.max);
  const Vec2 towards = target.Centre() - plate.Centre();
  const bool upright = apart.y >= apart.x;
  const int axis = upright ? 1 : 0;
  const int across = 1 - axis;
  const float side = towards[axis] > 0 ? 1 : -1;

  Vec2 size = kCalloutArrow;
  if (!upright) std::swap(size.x, size.y);
  float low = plate.min[across] + size[across] / 2;
  float high = plate.max[across] - size[across] / 2;
  // On the edge that Lunoria stands out of, the arrow keeps to the free part.
  const float edge = side > 0 ? plate.max[axis] : plate.min[axis];
  if (portrait.min[axis] <= edge && edge <= portrait.max[axis]) {
    if (portrait.Centre()[across] < plate.Centre()[across]) {
      low = std::max(low, portrait.max[across] + size[across] / 2);
    } else {
      high = std::min(high, portrait.min[across] - size[across] / 2);
    }
  }
  spot.arrow[across] = NearestTo(low, high, target.min[across], target.max[across]);
  spot.arrow[axis] = edge + side * (size[axis] / 2 + kArrowGap);

  // It points at the nearest part of the target, which may lie off to one side, and its tip
  // touches that.
  const Vec2 aim = glm::clamp(spot.arrow, target.min, target.max) - spot.arrow;
  const float reach = glm::length(aim);
  spot.pointing = Vec2(0);
  spot.pointing[axis] = side;
  if (reach > 0) spot.pointing = aim / reach;
  const float out = reach - kCalloutArrow.y / 2;
  const bool reaches = reach > 0 && -kMostIn <= out && out <= kMostOut;
  if (reaches) spot.arrow += spot.pointing * out;
  // Turned, it takes more room on each axis.
  const Vec2 turned = glm::abs(spot.pointing);
  const Vec2 half = Vec2(turned.y * kCalloutArrow.x + turned.x * kCalloutArrow.y,
                         turned.x * kCalloutArrow.x + turned.y * kCalloutArrow.y) /
                    2.f;
  arrow = {spot.arrow - half, spot.arrow + half};
  return reaches;
}

}  // namespace

CalloutSpot FindCalloutSpot(std::span<const CalloutShape> shapes, const Rect& target,
                            std::span<const Rect> keepClear, const Rect& area) {
  CalloutSpot best;
  Rank bestRank{true, true, std::numeric_limits<float>::infinity()};
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const CalloutShape& shape = shapes[i];
    const Vec2 half = shape.plate / 2.f;
    for (float x = area.min.x + half.x; x <= area.max.x - half.x; x += kStep) {
      for (float y = area.min.y + half.y; y <= area.max.y - half.y; y += kStep) {
        CalloutSpot spot{.shape = i, .centre = {x, y}};
        const Rect plate = Rect::Around(spot.centre, shape.plate);
        const Rect portrait{spot.centre + shape.portrait.min, spot.centre + shape.portrait.max};
        Rect arrow;
        const bool reaches = PlaceArrow(plate, portrait, target, spot, arrow);
        if (!Within(portrait, area) || !Within(arrow, area)) continue;
        float covered = 0;
        for (const Rect& clear : keepClear) {
          covered += Area(plate.Intersection(clear)) + Area(portrait.Intersection(clear));
          // What it points at is its own to touch.
          if (!Within(clear, target)) covered += Area(arrow.Intersection(clear));
        }
        const Rank rank{!reaches, covered > 0,
                        covered + Gap(plate, target) +
                            0.1f * glm::distance(spot.centre, target.Centre()) +
                            static_cast<float>(i) * kLaterShapeCost};
        if (rank < bestRank) {
          bestRank = rank;
          best = spot;
        }
      }
    }
  }
  return best;
}

}  // namespace lunora::tutorial
