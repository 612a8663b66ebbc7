/*
 * Paints a single named shape from the arguments of its statement. PaintShape looks the name up in
 * a table of ShapeReader methods and calls the one it finds, which reads the measures, makes a
 * brush with BrushAt and draws. Rect, Ellipse and Path share Flat, which chooses between outline,
 * solid and flat surface. The contour returned is the face for a pattern, and it is empty for
 * rods, glows and lines.
 */
#include "bake/furniture/shapes.h"

#include <glm/gtc/matrix_transform.hpp>
#include <map>

namespace lunora::bake::furniture {
namespace {

/// Even a plain box has its corners taken off a little.
constexpr float kBoxRounding = 0.07F;

/// Turns the arguments of one shape statement into strokes of the brush. The colour is always the
/// word after the measures.
struct ShapeReader {
  Arguments& arguments;
  Drawing& drawing;
  const Frame& frame;
  const Palette& palette;

  Contour Box() {
    const glm::vec3 corner = arguments.Triple();
    const glm::vec3 size = arguments.Triple();
    Brush brush = BrushAt(corner);
    // A soft box becomes a cushion, and its "round" option is then not read.
    if (const float soft = arguments.Option("soft", 0); soft > 0) return brush.Cushion(size, soft);
    return brush.Prism(RoundedRect({}, size, arguments.Option("round", kBoxRounding)), size.z);
  }

  Contour Cylinder() {
    const glm::vec3 base = arguments.Triple();
    const float radius = arguments.Number();
    const float height = arguments.Number();
    // The profile has radius in x and height in y. Radius 0.3, height 0.5 and top=0.1 give the
    // points (0.3, 0) and (0.1, 0.5); without "top" the sides are straight.
    return BrushAt(base).Lathe({{radius, 0}, {arguments.Option("top", radius), height}},
                               ColourOption("inside"));
  }

  Contour Lathe() {
    const glm::vec3 base = arguments.Triple();
    // Only the first contour of the path serves as the profile.
    const Contour profile = ParsePath(arguments.Word()).front();
    return BrushAt(base).Lathe(profile, ColourOption("inside"));
  }

  Contour Ball() {
    const glm::vec3 centre = arguments.Triple();
    const float radius = arguments.Number();
    return BrushAt(centre).Ball(radius, arguments.Option("tall", 1), Bumps());
  }

  Contour Rod() {
    // A braced list is evaluated from left to right, so the start is read before the end.
    std::vector<glm::vec3> points{arguments.Triple(), arguments.Triple()};
    const float width = arguments.Number();
    BrushAt({}).Rod(points, width);
    return {};
  }

  Contour Glow() {
    const glm::vec3 centre = arguments.Triple();
    const float radius = arguments.Number();
    BrushAt(centre).Glow(radius);
    return {};
  }

  Contour Rect() {
    const glm::vec2 corner = arguments.Pair();
    const glm::vec2 size = arguments.Pair();
    return Flat({RoundedRect(corner, size, arguments.Option("round", 0))});
  }

  Contour Ellipse() {
    const glm::vec2 centre = arguments.Pair();
    glm::vec2 radii(arguments.Number());
    // One number makes a circle; a second replaces the vertical radius. It has to be read before
    // Flat takes the colour.
    if (arguments.HasNumber()) radii.y = arguments.Number();
    return Flat({Oval(centre, radii, Bumps())});
  }

  Contour Path() { return Flat(ParsePath(arguments.Word())); }

  Contour Line() {
    const auto lines = ParsePath(arguments.Word());
    const float width = arguments.Number();
    Brush brush = BrushAt({});
    const bool edged = arguments.Flag("edged");
    for (const Contour& line : lines) {
      if (edged) {
        std::vector<glm::vec3> points;
        // An edged line is drawn as a rod, whose points need a height: 0, in the plane of the
        // frame.
        for (const glm::vec2 point : line) points.emplace_back(point, 0);
        brush.Rod(points, width);
      } else {
        brush.Line(line, width);
      }
    }
    return {};
  }

  // Draws each contour with the same brush. A stroke wins over a thickness, and a thickness over
  // the choice between cutout and patch. A stroked shape has no face; otherwise the face is that
  // of the last contour.
  Contour Flat(const std::vector<Contour>& shapes) {
    Brush brush = BrushAt({});
    const bool edged = arguments.Flag("edged");
    const float thickness = arguments.Option("thick", 0);
    const float stroke = arguments.Option("stroke", 0);
    const auto bottom = ColourOption("to");
    Contour face;
    for (Contour shape : shapes) {
      if (stroke > 0) {
        // Joins the end to the start, as a contour does not say whether it is closed. The loop
        // variable is a copy, so the caller's contour stays unchanged.
        shape.push_back(shape.front());
        brush.Line(shape, stroke);
      } else if (thickness > 0) {
        face = brush.Prism(shape, thickness);
      } else {
        face = edged ? brush.Cutout(shape, bottom) : brush.Patch(shape, bottom);
      }
    }
    return face;
  }

  // Takes the next word as the colour, so it must be called once for each shape and after the
  // measures. The origin is moved within the frame, so it turns and scales with it.
  Brush BrushAt(glm::vec3 origin) {
    return {
        drawing, {glm::translate(frame.matrix, origin)}, ParseColour(arguments.Word(), palette)};
  }

  std::optional<Colour> ColourOption(const std::string& name) {
    // Without the option there is no colour at all, rather than a default one.
    const auto word = arguments.Option(name);
    return word ? std::optional(ParseColour(*word, palette)) : std::nullopt;
  }

  int Bumps() { return static_cast<int>(arguments.Option("bumps", 0)); }
};

}  // namespace

Contour PaintShape(const std::string& name, Arguments& arguments, Drawing& drawing,
                   const Frame& frame, const Palette& palette) {
  static const std::map<std::string, Contour (ShapeReader::*)()> kShapes{
      {"box", &ShapeReader::Box},     {"cylinder", &ShapeReader::Cylinder},
      {"lathe", &ShapeReader::Lathe}, {"ball", &ShapeReader::Ball},
      {"rod", &ShapeReader::Rod},     {"glow", &ShapeReader::Glow},
      {"rect", &ShapeReader::Rect},   {"oval", &ShapeReader::Ellipse},
      {"path", &ShapeReader::Path},   {"line", &ShapeReader::Line}};
  const auto shape = kShapes.find(name);
  // Painter tries the parts before it comes here, so the name is neither.
  if (shape == kShapes.end()) arguments.Fail("no such shape or part");
  ShapeReader reader{arguments, drawing, frame, palette};
  return (reader.*shape->second)();
}

}  // namespace lunora::bake::furniture
