/*
 * Makes and measures the contours that the brushes paint, with curves already broken into short
 * straight steps. RoundedRect, Oval and ConvexHull wind their points from +x towards +y, the
 * direction in which Cross counts area as positive, and WoundForwards brings other polygons to it.
 * ParsePath reads path text and leaves its curves to AppendCurve. A contour doesn't repeat its
 * first point at the end unless a path closes it with Z.
 */
#include "bake/furniture/geometry.h"

#include <algorithm>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace lunora::bake::furniture {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kCornerSteps = 6;
constexpr int kCurveSteps = 16;
constexpr int kOvalSteps = 48;
constexpr int kBumpSteps = 8;
/// The depth of a scallop as a share of the angle that it spans.
constexpr float kBumpDepth = 0.24F;

glm::vec2 Direction(float angle) {
  return {std::cos(angle), std::sin(angle)};
}

float Cross(glm::vec2 a, glm::vec2 b) {
  return a.x * b.y - a.y * b.x;
}

/// Continues `contour` with the Bezier curve that has the further control points `controls`.
void AppendCurve(Contour& contour, Contour controls) {
  // The curve starts where the contour ends, so `contour` must not be empty. That point is there
  // already, hence the steps start at 1.
  controls.insert(controls.begin(), contour.back());
  for (int step = 1; step <= kCurveSteps; ++step) {
    const float along = static_cast<float>(step) / kCurveSteps;
    Contour points = controls;
    // Each round mixes neighbouring points and leaves one fewer, until the point on the curve
    // remains. This works for any number of controls, so Q and C share it.
    for (size_t count = points.size() - 1; count > 0; --count) {
      for (size_t i = 0; i < count; ++i) points[i] = glm::mix(points[i], points[i + 1], along);
    }
    contour.push_back(points.front());
  }
}

}  // namespace

void Bounds::Add(const Contour& points, float margin) {
  for (const glm::vec2 point : points) {
    min = glm::min(min, point - margin);
    max = glm::max(max, point + margin);
  }
}

Bounds BoundsOf(const Contour& points, float margin) {
  Bounds bounds;
  bounds.Add(points, margin);
  return bounds;
}

Contour RoundedRect(glm::vec2 corner, glm::vec2 size, float radius) {
  // A size of (4, 2) limits a radius of 3 to 1, which turns the short sides into half circles.
  radius = std::min({radius, size.x / 2, size.y / 2});
  const glm::vec2 low = corner + radius;
  const glm::vec2 high = corner + size - radius;
  // The centres follow the order of the angles: the first corner's arc covers 0 to 90 degrees, the
  // next 90 to 180, and so on.
  Contour centres{high, {low.x, high.y}, low, {high.x, low.y}};
  if (radius <= 0) return centres;

  Contour contour;
  float quarter = 0;
  for (const glm::vec2 centre : centres) {
    for (int step = 0; step <= kCornerSteps; ++step) {
      const float angle = (quarter + static_cast<float>(step) / kCornerSteps) * kPi / 2;
      contour.push_back(centre + radius * Direction(angle));
    }
    ++quarter;
  }
  return contour;
}

Contour Oval(glm::vec2 centre, glm::vec2 radii, int bumps) {
  const int steps = bumps > 0 ? bumps * kBumpSteps : kOvalSteps;
  // Six bumps span about 1.05 radians each, which gives a depth of about 0.25. The outline then
  // dips to 75% of the radii between bumps and touches them in full at the middle of each.
  const float depth = bumps > 0 ? kBumpDepth * 2 * kPi / static_cast<float>(bumps) : 0;
  Contour contour;
  for (int step = 0; step < steps; ++step) {
    const float dent =
        depth * (1 - std::abs(std::sin(kPi * static_cast<float>(step) / kBumpSteps)));
    const float angle = 2 * kPi * static_cast<float>(step) / static_cast<float>(steps);
    contour.push_back(centre + radii * (1 - dent) * Direction(angle));
  }
  return contour;
}

Contour ConvexHull(Contour points) {
  // Sorted points let one pass build the lower chain and a second pass, over the reversed order,
  // the upper one.
  std::ranges::sort(points, {}, [](glm::vec2 point) { return std::pair(point.x, point.y); });
  Contour hull;
  for (int half = 0; half < 2 && !points.empty(); ++half) {
    const size_t start = hull.size();
    for (const glm::vec2 point : points) {
      // A point that makes no left turn is dropped, which also removes points along a straight
      // edge. `start` protects the first chain from the second pass.
      while (hull.size() >= start + 2 &&
             Cross(hull.back() - hull[hull.size() - 2], point - hull.back()) <= 0) {
        hull.pop_back();
      }
      hull.push_back(point);
    }
    // The last point of a chain is the first of the other, so it is left out here.
    hull.pop_back();
    std::ranges::reverse(points);
  }
  return hull;
}

Contour WoundForwards(Contour polygon) {
  float area = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    // Sums twice the signed area: a unit square that runs from (0, 0) by way of (1, 0) gives 2,
    // and the reverse gives -2.
    area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
  }
  if (area < 0) std::ranges::reverse(polygon);
  return polygon;
}

std::vector<Contour> ParsePath(std::string_view data) {
  std::istringstream in{std::string(data)};
  const auto number = [&in] {
    float value = 0;
    if (!(in >> value)) throw std::invalid_argument("a number is missing in a path");
    return value;
  };
  // Braces guarantee that x is read before y; the arguments of an ordinary call could be read in
  // either order. The curve commands below rely on the same rule.
  const auto point = [&number] { return glm::vec2{number(), number()}; };

  std::vector<Contour> contours;
  char command = 0;
  while (!(in >> std::ws).eof()) {
    // Without a new letter the last command repeats, so `L 1 2 3 4` adds two points. More numbers
    // after M extend the same contour, as only the letter begins a new one.
    if (std::isalpha(in.peek())) {
      in >> command;
      if (command == 'M') contours.emplace_back();
    } else if (command == 'Z') {
      // Z reads no number, so repeating it would never get past this one.
      throw std::invalid_argument("a number follows Z in a path");
    }
    // Leaves the loop for the error below, which also covers empty text. Past this point the
    // contour has a point for `back` to read, since M either adds one or throws.
    if (contours.empty()) break;
    Contour& contour = contours.back();
    switch (command) {
      case 'M':
      case 'L':
        contour.push_back(point());
        break;
      case 'H':
        contour.push_back({number(), contour.back().y});
        break;
      case 'V':
        contour.push_back({contour.back().x, number()});
        break;
      case 'Q':
        AppendCurve(contour, {point(), point()});
        break;
      case 'C':
        AppendCurve(contour, {point(), point(), point()});
        break;
      case 'Z':
        // The first point is repeated so that the contour also closes when it is stroked as an
        // open line.
        contour.push_back(contour.front());
        break;
      default:
        throw std::invalid_argument(std::string("no such path command: ") + command);
    }
  }
  if (contours.empty()) throw std::invalid_argument("a path starts with M");
  return contours;
}

}  // namespace lunora::bake::furniture
