/*
 * Paints shapes given in a frame's own coordinates: the frame turns them into pixels, and the
 * canvas fills, strokes or rims them in tones of the brush's colour. Later paint lies over
 * earlier, so the order of calls within a method matters. Patch and Cutout return the outline in
 * pixels for further use by the caller. AddPlan paints nothing and only collects outlines in
 * `plans_`.
 */
#include "bake/furniture/brush.h"

#include <algorithm>

namespace lunora::bake::furniture {
namespace {

constexpr glm::vec2 kShadowOffset{1.5F, 4.5F};
constexpr float kShadowAlpha = 0.13F;
constexpr float kFootAlpha = 0.14F;
constexpr float kCutoutTopTone = 0.22F;
constexpr float kCutoutBottomTone = -0.12F;

Contour Shifted(Contour contour, glm::vec2 offset) {
  for (glm::vec2& point : contour) point += offset;
  return contour;
}

}  // namespace

Contour Brush::Patch(const Contour& shape, std::optional<Colour> bottom) {
  Contour face = frame_.Pixels(shape, 0);
  if (!bottom) {
    canvas_.Fill(face, ToHex(OnPlane(colour_)));
    return face;
  }
  // The fade runs square to the plane's x axis, so that strips of wallpaper match side by side.
  const Bounds area = BoundsOf(shape);
  const glm::vec2 along = glm::normalize(Project(frame_.Axis(0)));
  const glm::vec2 across(-along.y, along.x);
  const glm::vec2 from = frame_.Pixel({area.max, 0});
  // Keeps only the part of the way to the `min` corner that runs along `across`. With `across` (0,
  // 1), `from` (10, 0) and that corner at (0, 50), the fade ends at (10, 50).
  const glm::vec2 to = from + across * glm::dot(frame_.Pixel({area.min, 0}) - from, across);
  canvas_.Fill(face, canvas_.Linear(from, to, {{0, OnPlane(colour_)}, {1, OnPlane(*bottom)}}));
  return face;
}

Contour Brush::Cutout(const Contour& shape, std::optional<Colour> bottom) {
  Contour face = frame_.Pixels(shape, 0);
  canvas_.Rim({&face, 1}, OutlineOf(colour_), kOutlineWidth * 0.85F);
  // With a `bottom` the fade runs between the two given colours; without one, both ends are tones
  // of the brush's own colour.
  const Colour top = bottom ? colour_ : Tone(colour_, kCutoutTopTone);
  canvas_.Fill(face, Downwards(BoundsOf(face), OnPlane(top),
                               OnPlane(bottom.value_or(Tone(colour_, kCutoutBottomTone)))));
  return face;
}

void Brush::Line(const Contour& line, float width) {
  canvas_.Stroke(frame_.Pixels(line, 0), OnPlane(colour_),
                 width * frame_.Scale() * kPixelsPerUnit / 2);
}

// Four strokes, each narrower than the one before. At 10 pixels the coloured one is 6.8 wide and
// moved by (-1, -1), a distance of 1.41: it reaches 3.4 + 1.41 = 4.81 from the middle, just inside
// the body's 5. Raising its width or shift would push it over the outline.
void Brush::Rod(const std::vector<glm::vec3>& points, float width) {
  Contour line;
  for (const glm::vec3 point : points) line.push_back(frame_.Pixel(point));
  const float pixels = frame_.Pixels(width);
  canvas_.Stroke(line, OutlineOf(colour_), pixels + 2 * kOutlineWidth);
  canvas_.Stroke(line, Tone(colour_, -0.18F), pixels);
  canvas_.Stroke(Shifted(line, glm::vec2(-0.1F * pixels)), colour_, 0.68F * pixels);
  canvas_.Stroke(Shifted(line, glm::vec2(-0.17F * pixels)), kCream, 0.22F * pixels, 0.4F);
}

void Brush::Glow(float radius) {
  const glm::vec2 centre = frame_.Pixel({});
  const float pixels = frame_.Pixels(radius);
  // Faint enough to be no part of the outline that a touch picks.
  canvas_.Fill(Oval(centre, glm::vec2(pixels)),
               canvas_.Radial(centre, pixels,
                              {{0, colour_, 0.38F}, {0.5F, colour_, 0.24F}, {1, colour_, 0}}));
}

// The shadow goes first, so that the rim lies over it.
void Brush::Underlay(std::span<const Contour> silhouette) {
  std::vector<Contour> shadow;
  for (const Contour& polygon : silhouette) shadow.push_back(Shifted(polygon, kShadowOffset));
  canvas_.Fill(shadow, ToHex(kPlum), kShadowAlpha);
  canvas_.Rim(silhouette, OutlineOf(colour_), kOutlineWidth);
}

// Takes each point at both heights, since in a tilted frame these fall on different spots of the
// plan. The hull fills in hollows: an L-shape also covers its inner corner.
void Brush::AddPlan(const Contour& shape, float fromZ, float toZ) {
  Contour plan;
  for (const glm::vec2 point : shape) {
    plan.emplace_back(frame_.Point({point, fromZ}));
    plan.emplace_back(frame_.Point({point, toZ}));
  }
  plans_.push_back(ConvexHull(std::move(plan)));
}

std::string Brush::Downwards(const Bounds& area, Colour top, Colour bottom) {
  return canvas_.Linear({0, area.min.y}, {0, area.max.y}, {{0, top}, {1, bottom}});
}

// One fade spans the bounds of all flanks together, so neighbours match where they meet. For
// flanks from y 100 to 200 it is clear down to 130 and reaches 0.07 at 165 and 0.14 at 200.
void Brush::ShadeFoot(std::span<const Contour> flanks) {
  Bounds area;
  for (const Contour& flank : flanks) area.Add(flank);
  if (area.Empty()) return;
  const Colour shade = Tone(colour_, -1);
  canvas_.Fill(flanks, canvas_.Linear({0, area.min.y}, {0, area.max.y},
                                      {{0.3F, shade, 0}, {1, shade, kFootAlpha}}));
}

Colour Brush::OnPlane(Colour colour) const {
  // Only a plane that looks to the right lies in the shade: a colour elsewhere stays as chosen.
  const glm::vec3 normal = glm::normalize(frame_.Normal({0, 0, 1}));
  // 0.9 admits normals within about 26 degrees of the x axis, so a plane turned halfway, with x
  // near 0.71, keeps its colour.
  return normal.x > 0.9F ? Tone(colour, Lighting(normal)) : colour;
}

}  // namespace lunora::bake::furniture
