#include "bake/sprites/outline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace lunora::bake {
namespace {

constexpr int kSolidAlpha = 100;
constexpr int kSmallestIsland = 16;
/// How far, in pixels, a polygon may stray from the true edge.
constexpr double kTolerance = 1.5;

/// Clockwise on the screen, from east.
constexpr std::array<Point, 4> kHeadings = {{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
/// For each heading, the pixel ahead and to the right of a pixel corner.
constexpr std::array<Point, 4> kAheadRight = {{{0, 0}, {-1, 0}, {-1, -1}, {0, -1}}};

bool IsSolid(const Image& image, Point p) {
  return image.Contains(p) && image[p].a >= kSolidAlpha;
}

/// The corners of the island whose first pixel in reading order is `start`, clockwise, with the
/// first repeated at the end.
Polygon WalkAround(const Image& image, Point start) {
  Polygon corners = {start};
  Point at = start;
  int heading = 0;
  do {
    at = at + kHeadings[heading];
    const int left = (heading + 3) % 4;
    if (!IsSolid(image, at + kAheadRight[heading])) {
      heading = (heading + 1) % 4;
      corners.push_back(at);
    } else if (IsSolid(image, at + kAheadRight[left])) {
      heading = left;
      corners.push_back(at);
    }
  } while (at != start);
  return corners;
}

/// Clears every pixel inside `corners` and gives their number.
int EraseInside(const Polygon& corners, Image& image) {
  std::vector<std::pair<int, int>> crossings;  // row and column of each upright pixel edge
  for (std::size_t i = 1; i < corners.size(); ++i) {
    const auto [top, bottom] = std::minmax(corners[i - 1].y, corners[i].y);
    for (int y = top; y < bottom; ++y) crossings.emplace_back(y, corners[i].x);
  }
  std::ranges::sort(crossings);
  int area = 0;
  for (std::size_t i = 0; i < crossings.size(); i += 2) {
    const auto [y, left] = crossings[i];
    const int length = crossings[i + 1].second - left;
    std::fill_n(&image[{left, y}], length, Pixel{});
    area += length;
  }
  return area;
}

double DistanceToSegment(Point p, Point from, Point to) {
  const Point along = to - from;
  const Point offset = p - from;
  const double lengthSquared = std::max(1, along.x * along.x + along.y * along.y);
  const double t = std::clamp((offset.x * along.x + offset.y * along.y) / lengthSquared, 0.0, 1.0);
  return std::hypot(offset.x - t * along.x, offset.y - t * along.y);
}

/// Douglas-Peucker: appends the points of `path` that matter, but for its last.
void Simplify(std::span<const Point> path, Polygon& result) {
  const auto distance = [&](Point p) { return DistanceToSegment(p, path.front(), path.back()); };
  const auto farthest = std::ranges::max_element(path, {}, distance);
  if (distance(*farthest) <= kTolerance) {
    result.push_back(path.front());
    return;
  }
  Simplify({path.begin(), farthest + 1}, result);
  Simplify({farthest, path.end()}, result);
}

}  // namespace

std::vector<Polygon> TraceOutline(const Image& image) {
  std::vector<Polygon> outline;
  Image untraced = image;
  for (int y = 0; y < image.size.y; ++y) {
    for (int x = 0; x < image.size.x; ++x) {
      if (!IsSolid(untraced, {x, y})) continue;
      const Polygon corners = WalkAround(untraced, {x, y});
      if (EraseInside(corners, untraced) < kSmallestIsland) continue;
      Polygon polygon;
      Simplify(corners, polygon);
      if (polygon.size() >= 3) outline.push_back(std::move(polygon));
    }
  }
  return outline;
}

}  // namespace lunora::bake
