#pragma once

#include <glm/glm.hpp>

#include "bake/furniture/geometry.h"

namespace lunora::bake::furniture {

/// The pixels of a world unit, which is the width of a cell and the height of two wall rows.
inline constexpr float kPixelsPerUnit = 96;

/// The direction from a piece to the viewer.
inline constexpr glm::vec3 kTowardsViewer{1, 1, 1};

/// Where a point of a piece lies in its picture, y down. A piece is measured in cells from its back
/// corner: x to the lower right, y to the lower left and z up.
inline glm::vec2 Project(glm::vec3 point) {
  return glm::vec2(point.x - point.y, (point.x + point.y) / 2 - point.z) * (kPixelsPerUnit / 2);
}

/// The local axes in which a shape is described, placed within the piece.
struct Frame {
  glm::mat4 matrix{1};

  glm::vec3 Point(glm::vec3 local) const { return matrix * glm::vec4(local, 1); }
  glm::vec3 Axis(int index) const { return matrix[index]; }
  glm::vec3 Normal(glm::vec3 local) const {
    return glm::transpose(glm::inverse(glm::mat3(matrix))) * local;
  }
  bool FacesViewer(glm::vec3 localNormal) const {
    return glm::dot(Normal(localNormal), kTowardsViewer) > 0;
  }

  /// How much longer than in the piece's own axes a local length is.
  float Scale() const { return glm::length(Axis(1)); }
  /// The pixels that a local length spans when it lies across the view.
  float Pixels(float length) const {
    return length * Scale() * Project({1, -1, 0}).x / std::sqrt(2.0F);
  }

  glm::vec2 Pixel(glm::vec3 local) const { return Project(Point(local)); }
  Contour Pixels(Contour contour, float z) const {
    for (glm::vec2& point : contour) point = Pixel({point, z});
    return contour;
  }
};

}  // namespace lunora::bake::furniture
