#pragma once

#include <map>
#include <span>
#include <string>

#include "bake/furniture/colour.h"
#include "bake/furniture/geometry.h"

namespace lunora::bake::furniture {

/// One colour of a gradient.
struct Stop {
  float offset;
  Colour colour;
  float alpha = 1;
};

/// An SVG picture in the making. It is painted from back to front, and knows how far it reaches.
/// A paint is a hex colour or what one of the gradient functions returns.
class Canvas {
 public:
  /// Canvases that end up in one document need different prefixes for their ids.
  explicit Canvas(char idPrefix) : idPrefix_(idPrefix) {}

  std::string Linear(glm::vec2 from, glm::vec2 to, std::initializer_list<Stop> stops);
  std::string Radial(glm::vec2 centre, float radius, std::initializer_list<Stop> stops);

  /// Fills the union of `polygons`.
  void Fill(std::span<const Contour> polygons, const std::string& paint, float alpha = 1);
  void Fill(const Contour& polygon, const std::string& paint, float alpha = 1);
  /// Fills a polygon and a hair more, so that no seam shows between it and its neighbours.
  void Facet(const Contour& polygon, const std::string& paint);
  /// Paints `polygons` grown by `width`: what stays in sight once they are filled is their outline.
  void Rim(std::span<const Contour> polygons, Colour colour, float width);
  void Stroke(const Contour& line, Colour colour, float width, float alpha = 1);

  /// Each of these applies to all that is painted until its End.
  void BeginClip(const Contour& polygon);
  void BeginBlur(const Bounds& region, float radius);
  void BeginFade(float alpha);
  void End();

  const Bounds& Extent() const { return extent_; }
  /// The picture's elements, without a root.
  std::string Elements() const { return "<defs>" + definitions_ + "</defs>" + body_; }

 private:
  /// Adds a definition unless it is there already, and gives the reference to it.
  std::string Define(std::string_view element, const std::string& rest);
  void Path(std::span<const Contour> contours, bool closed, float margin, const std::string& style);

  char idPrefix_;
  std::string definitions_;
  std::string body_;
  std::map<std::string, std::string> references_;
  /// For each open group, whether it clips.
  std::vector<bool> groups_;
  Bounds extent_;
};

}  // namespace lunora::bake::furniture
