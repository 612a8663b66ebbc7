/*
 * Writes shapes as SVG text, in two strings that grow side by side: definitions for gradients,
 * clips and filters, and a body of paths and groups in painting order. Fills and strokes all pass
 * through Path, which also widens the extent by the shape and its margin. Define hands out the
 * references by which the body uses a definition. Every Begin call opens a group that needs its
 * own End, and the innermost group closes first.
 */
#include "bake/furniture/canvas.h"

#include <fmt/format.h>

#include <algorithm>

namespace lunora::bake::furniture {
namespace {

constexpr float kSeamWidth = 0.7F;

// Coordinates that follow an M without a letter are read as lines, so (0, 0) and (10, 5) become
// `M0.0 0.0 10.0 5.0Z` when closed. An empty contour adds nothing.
std::string PathData(const Contour& contour, bool closed) {
  std::string data;
  for (const glm::vec2 point : contour) {
    data += fmt::format("{}{:.1f} {:.1f}", data.empty() ? 'M' : ' ', point.x, point.y);
  }
  return closed && !data.empty() ? data + 'Z' : data;
}

std::string Stops(std::initializer_list<Stop> stops) {
  std::string text;
  for (const Stop& stop : stops) {
    text += fmt::format(R"(<stop offset="{}" stop-color="{}" stop-opacity="{}"/>)", stop.offset,
                        ToHex(stop.colour), stop.alpha);
  }
  return text;
}

}  // namespace

std::string Canvas::Linear(glm::vec2 from, glm::vec2 to, std::initializer_list<Stop> stops) {
  // User space lets the end points be given in pixels of the picture, not as shares of the painted
  // shape's box.
  return Define(
      "linearGradient",
      fmt::format(
          R"(gradientUnits="userSpaceOnUse" x1="{:.1f}" y1="{:.1f}" x2="{:.1f}" y2="{:.1f}">{})",
          from.x, from.y, to.x, to.y, Stops(stops)));
}

std::string Canvas::Radial(glm::vec2 centre, float radius, std::initializer_list<Stop> stops) {
  return Define(
      "radialGradient",
      fmt::format(R"(gradientUnits="userSpaceOnUse" cx="{:.1f}" cy="{:.1f}" r="{:.1f}">{})",
                  centre.x, centre.y, radius, Stops(stops)));
}

void Canvas::Fill(std::span<const Contour> polygons, const std::string& paint, float alpha) {
  Path(polygons, true, 0, fmt::format(R"(fill="{}" fill-opacity="{}")", paint, alpha));
}

void Canvas::Fill(const Contour& polygon, const std::string& paint, float alpha) {
  Fill({&polygon, 1}, paint, alpha);
}

void Canvas::Facet(const Contour& polygon, const std::string& paint) {
  // The stroke is centred on the edge, so only half of its width reaches outside and counts for
  // the extent.
  Path({&polygon, 1}, true, kSeamWidth / 2,
       fmt::format(R"(fill="{0}" stroke="{0}" stroke-width="{1}")", paint, kSeamWidth));
}

void Canvas::Rim(std::span<const Contour> polygons, Colour colour, float width) {
  // Half of a stroke falls inside the polygon, so it takes twice the width to grow the shape by
  // `width`.
  Path(polygons, true, width,
       fmt::format(R"(fill="{0}" stroke="{0}" stroke-width="{1:.1f}")", ToHex(colour), 2 * width));
}

void Canvas::Stroke(const Contour& line, Colour colour, float width, float alpha) {
  Path({&line, 1}, false, width / 2,
       fmt::format(R"(fill="none" stroke="{}" stroke-width="{:.1f}" stroke-opacity="{}")",
                   ToHex(colour), width, alpha));
}

void Canvas::BeginClip(const Contour& polygon) {
  // The text starts with `>` because Define leaves the tag open for attributes, and a clip has
  // none to add.
  const auto clip = Define("clipPath", fmt::format(R"(><path d="{}"/>)", PathData(polygon, true)));
  body_ += fmt::format(R"(<g clip-path="{}">)", clip);
  groups_.push_back(true);
}

void Canvas::BeginBlur(const Bounds& region, float radius) {
  // Filters blend in linear RGB by default, which would mix the tones differently from the rest of
  // the picture.
  const auto filter = Define(
      "filter", fmt::format(R"(filterUnits="userSpaceOnUse" color-interpolation-filters="sRGB" )"
                            R"(x="{:.0f}" y="{:.0f}" width="{:.0f}" height="{:.0f}">)"
                            R"(<feGaussianBlur stdDeviation="{:.1f}"/>)",
                            region.min.x, region.min.y, region.Size().x, region.Size().y, radius));
  body_ += fmt::format(R"(<g filter="{}">)", filter);
  groups_.push_back(false);
}

void Canvas::BeginFade(float alpha) {
  body_ += fmt::format(R"(<g opacity="{}">)", alpha);
  groups_.push_back(false);
}

void Canvas::End() {
  body_ += "</g>";
  groups_.pop_back();
}

std::string Canvas::Define(std::string_view element, const std::string& rest) {
  // The text alone is the key, so equal definitions share one id. The element isn't part of it,
  // which works as long as different kinds of definition have different text.
  const auto [entry, added] = references_.try_emplace(rest);
  if (added) {
    // The new entry is already counted, so ids start at 1, as in `p1`. Entries are never removed,
    // so no number comes up twice.
    const auto id = fmt::format("{}{}", idPrefix_, references_.size());
    definitions_ += fmt::format(R"(<{0} id="{1}" {2}</{0}>)", element, id, rest);
    entry->second = fmt::format("url(#{})", id);
  }
  return entry->second;
}

void Canvas::Path(std::span<const Contour> contours, bool closed, float margin,
                  const std::string& style) {
  // What is painted inside a clip, however deeply nested, may run far past what shows, so it must
  // not widen the extent. The clip's own polygon isn't added either.
  const bool clipped = std::ranges::count(groups_, true) > 0;
  std::string data;
  for (const Contour& contour : contours) {
    // Polygons wound against each other would cancel where they overlap.
    data += PathData(closed ? WoundForwards(contour) : contour, closed);
    if (!clipped) extent_.Add(contour, margin);
  }
  body_ += fmt::format(R"(<path d="{}" {}/>)", data, style);
}

}  // namespace lunora::bake::furniture
