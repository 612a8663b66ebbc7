#pragma once

#include <optional>

#include "bake/furniture/canvas.h"
#include "bake/furniture/frame.h"

namespace lunora::bake::furniture {

/// A piece as painted so far.
struct Drawing {
  Canvas canvas{'p'};
  /// Each solid as seen from above, in cells.
  std::vector<Contour> plans;
};

/// Paints single shapes in the game's look: a gradient body lit from the upper left, an outline in
/// its own dark shade, a highlight, and a faint shadow on whatever lies behind. Shapes are given in
/// the axes of `frame`. Each returns the face on which a pattern may be painted, in pixels.
class Brush {
 public:
  Brush(Drawing& drawing, const Frame& frame, Colour colour)
      : canvas_(drawing.canvas), plans_(drawing.plans), frame_(frame), colour_(colour) {}

  /// `shape` raised along z.
  Contour Prism(const Contour& shape, float height);
  /// A box from the origin to `size`, with every edge rounded.
  Contour Cushion(glm::vec3 size, float radius);
  /// The points (radius, z) of `profile` turned around z. With `inside` it is an open vessel.
  Contour Lathe(const Contour& profile, std::optional<Colour> inside);
  Contour Ball(float radius, float tallness, int bumps);
  void Rod(const std::vector<glm::vec3>& points, float width);

  /// A patch of paint, which fades to `bottom` if that is given.
  Contour Patch(const Contour& shape, std::optional<Colour> bottom);
  /// A flat shape that stands out as a thing of its own.
  Contour Cutout(const Contour& shape, std::optional<Colour> bottom);
  void Line(const Contour& line, float width);
  void Glow(float radius);

 private:
  /// Lays the shadow and the outline under a shape that is about to be filled.
  void Underlay(std::span<const Contour> silhouette);
  void AddPlan(const Contour& shape, float fromZ, float toZ);
  std::string Downwards(const Bounds& area, Colour top, Colour bottom);
  /// Darkens the lower part of a solid's flanks.
  void ShadeFoot(std::span<const Contour> flanks);
  /// `colour` as paint on the frame's plane.
  Colour OnPlane(Colour colour) const;

  static constexpr float kOutlineWidth = 1.7F;

  Canvas& canvas_;
  std::vector<Contour>& plans_;
  Frame frame_;
  Colour colour_;
};

}  // namespace lunora::bake::furniture
