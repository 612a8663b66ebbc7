#pragma once

#include <glm/glm.hpp>
#include <limits>
#include <string_view>
#include <vector>

namespace lunora::bake::furniture {

/// Points in a row. Whether the last joins the first is up to the user.
using Contour = std::vector<glm::vec2>;

/// The smallest upright rectangle around the points added to it.
struct Bounds {
  glm::vec2 min{std::numeric_limits<float>::max()};
  glm::vec2 max{std::numeric_limits<float>::lowest()};

  void Add(const Contour& points, float margin = 0);
  bool Empty() const { return min.x > max.x; }
  glm::vec2 Size() const { return max - min; }
  glm::vec2 Centre() const { return (min + max) / 2.0F; }
};

Bounds BoundsOf(const Contour& points, float margin = 0);

Contour RoundedRect(glm::vec2 corner, glm::vec2 size, float radius);
/// An ellipse, with a scalloped rim if it has `bumps`.
Contour Oval(glm::vec2 centre, glm::vec2 radii, int bumps = 0);
Contour ConvexHull(Contour points);

/// The same polygon, wound from the x axis towards the y axis.
Contour WoundForwards(Contour polygon);

/// Flattens SVG path data of the absolute commands M, L, H, V, Q, C and Z, a contour for each M.
/// Throws std::invalid_argument for faulty data.
std::vector<Contour> ParsePath(std::string_view data);

}  // namespace lunora::bake::furniture
