/*
 * Builds solids from flat polygons painted back to front, so whatever is nearer must be painted
 * later. Each method records a plan, projects its shape to pixels through the frame, and hands the
 * silhouette to Underlay before any fill, since the shadow and outline have to end up beneath the
 * body. Tones of the brush's colour then model the light. A prism returns its near cap as the face
 * for patterns, while the other solids return the outline of their whole body.
 */
#include <algorithm>
#include <numeric>

#include "bake/furniture/brush.h"

namespace lunora::bake::furniture {
namespace {

constexpr float kBevelWidth = 1.6F;
constexpr float kBevelAlpha = 0.5F;
constexpr float kShortestEdge = 1e-4F;

/// The strip of a prism that rises from one edge of its shape.
struct Flank {
  Contour quad;
  float tone;
  float nearness;
};

/// The flanks that the viewer sees, far ones first. A quad starts with its edge on the near cap.
std::vector<Flank> VisibleFlanks(const Frame& frame, const Contour& shape, float farZ,
                                 float nearZ) {
  // The view direction in the shape's own axes, against which the middles of the edges are ranked.
  const glm::vec2 towardsViewer(glm::inverse(glm::mat3(frame.matrix)) * kTowardsViewer);
  std::vector<Flank> flanks;
  for (size_t i = 0; i < shape.size(); ++i) {
    const glm::vec2 from = shape[i];
    const glm::vec2 to = shape[(i + 1) % shape.size()];
    // The edge turned by a quarter, which points out of the shape only if its area is positive: in
    // a unit square, the edge from (0, 0) to (1, 0) gives (0, -1, 0). Repeated points have no
    // direction to normalise in Lighting, so they are skipped.
    const glm::vec3 outwards(to.y - from.y, from.x - to.x, 0);
    if (glm::length(outwards) < kShortestEdge || !frame.FacesViewer(outwards)) continue;
    flanks.push_back({{frame.Pixel({from, nearZ}), frame.Pixel({to, nearZ}),
                       frame.Pixel({to, farZ}), frame.Pixel({from, farZ})},
                      Lighting(frame.Normal(outwards)),
                      glm::dot(from + to, towardsViewer)});
  }
  std::ranges::stable_sort(flanks, {}, &Flank::nearness);
  return flanks;
}

Contour Joined(Contour first, const Contour& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace

Contour Brush::Prism(const Contour& shape, float height) {
  AddPlan(shape, 0, height);
  const bool topIsNear = frame_.FacesViewer({0, 0, 1});
  // With a height of 2, the flanks run from z 0 up to the cap at 2, or from 2 down to 0 if the
  // underside is in sight.
  const float nearZ = topIsNear ? height : 0;
  const auto flanks = VisibleFlanks(frame_, WoundForwards(shape), height - nearZ, nearZ);
  Contour cap = frame_.Pixels(shape, nearZ);

  std::vector<Contour> silhouette{cap};
  for (const Flank& flank : flanks) silhouette.push_back(flank.quad);
  Underlay(silhouette);
  for (const Flank& flank : flanks) canvas_.Facet(flank.quad, ToHex(Tone(colour_, flank.tone)));
  // The cap is the silhouette's first entry, so this leaves just the flanks.
  ShadeFoot(std::span(silhouette).subspan(1));

  const float tone = Lighting(frame_.Normal({0, 0, topIsNear ? 1 : -1}));
  canvas_.Facet(cap,
                Downwards(BoundsOf(cap), Tone(colour_, tone + 0.08F), Tone(colour_, tone - 0.06F)));
  // The strokes are opaque inside a group that fades as a whole, so they don't add up where their
  // ends overlap.
  canvas_.BeginFade(kBevelAlpha);
  for (const Flank& flank : flanks) {
    canvas_.Stroke({flank.quad[0], flank.quad[1]}, Tone(colour_, 0.65F + flank.tone), kBevelWidth);
  }
  canvas_.End();
  return cap;
}

Contour Brush::Cushion(glm::vec3 size, float radius) {
  // Opposite roundings may meet but not cross: a size of (2, 1, 0.5) limits a radius of 0.4 to
  // 0.25.
  radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
  AddPlan(RoundedRect({}, size, radius), 0, size.z);
  const float pixels = frame_.Pixels(radius);
  const Contour core = RoundedRect(glm::vec2(radius), glm::vec2(size) - 2 * radius, 0);
  Contour points;
  // The silhouette is the hull of eight ovals, one around each corner of the box shrunk by the
  // radius.
  for (const glm::vec2 corner :
       Joined(frame_.Pixels(core, radius), frame_.Pixels(core, size.z - radius))) {
    points = Joined(std::move(points), Oval(corner, {pixels, 0.9F * pixels}));
  }
  Contour body = ConvexHull(std::move(points));
  Underlay({&body, 1});

  // The three faces are sectors around the nearest corner, blurred into each other.
  glm::vec3 nearest;
  glm::mat3 outwards(1);
  // Finds the shrunken box's corner nearest to the viewer, and flips each axis that points away so
  // that all three face the viewer.
  for (int axis = 0; axis < 3; ++axis) {
    const bool highIsNear = frame_.FacesViewer(outwards[axis]);
    nearest[axis] = highIsNear ? size[axis] - radius : radius;
    if (!highIsNear) outwards[axis] *= -1;
  }
  // Long enough for every sector to run past the body, where the clip cuts it off.
  const float reach = 2 * glm::length(size);
  const float blur = 0.3F * pixels;
  canvas_.Fill(body, ToHex(colour_));
  canvas_.BeginClip(body);
  // The blur sits inside the clip, so the body keeps a sharp edge. The region's margin keeps the
  // fading at its own border away from the body.
  canvas_.BeginBlur(BoundsOf(body, 3 * blur), blur);
  for (int axis = 0; axis < 3; ++axis) {
    const glm::vec3 u = -reach * outwards[(axis + 1) % 3];
    const glm::vec3 v = -reach * outwards[(axis + 2) % 3];
    canvas_.Facet({frame_.Pixel(nearest), frame_.Pixel(nearest + u), frame_.Pixel(nearest + u + v),
                   frame_.Pixel(nearest + v)},
                  ToHex(Tone(colour_, Lighting(frame_.Normal(outwards[axis])))));
  }
  const glm::vec3 ridge = outwards[0] * (size.x - 2 * radius);
  canvas_.Stroke({frame_.Pixel(nearest - ridge), frame_.Pixel(nearest)}, kCream, 2 * blur, 0.3F);
  canvas_.End();
  canvas_.End();
  ShadeFoot({&body, 1});
  return body;
}

Contour Brush::Lathe(const Contour& profile, std::optional<Colour> inside) {
  Contour rings = profile;
  // The rings must run from far to near, because later bands cover earlier ones and the last ring
  // becomes the cap.
  if (!frame_.FacesViewer({0, 0, 1})) std::ranges::reverse(rings);
  const auto circle = [this](glm::vec2 ring) {
    return frame_.Pixels(Oval({}, glm::vec2(ring.x)), ring.y);
  };
  const Bounds span = BoundsOf(rings);
  AddPlan(Oval({}, glm::vec2(span.max.x)), span.min.y, span.max.y);

  std::vector<Contour> bands;
  for (size_t i = 1; i < rings.size(); ++i) {
    bands.push_back(ConvexHull(Joined(circle(rings[i - 1]), circle(rings[i]))));
  }
  Underlay(bands);

  const glm::vec2 along = glm::normalize(Project(frame_.Axis(2)));
  glm::vec2 toShade(-along.y, along.x);
  // The light comes from the upper left, so the gradient has to run right or down. An upright axis
  // gives (1, 0), which puts the highlight at 24% of the width from the left.
  if (toShade.x + toShade.y < 0) toShade = -toShade;
  for (size_t i = 1; i < rings.size(); ++i) {
    const glm::vec2 step = rings[i] - rings[i - 1];
    // A band that narrows towards the viewer is lighter, and one that widens is darker: a step of
    // (-3, 4) gives +0.12, and a straight wall 0.
    const float lift = -0.2F * step.x / std::max(glm::length(step), kShortestEdge);
    const glm::vec2 centre = frame_.Pixel({0, 0, rings[i].y});
    const glm::vec2 half = toShade * frame_.Pixels(std::max(rings[i - 1].x, rings[i].x));
    canvas_.Fill(bands[i - 1], canvas_.Linear(centre - half, centre + half,
                                              {{0, Tone(colour_, lift)},
                                               {0.24F, Tone(colour_, lift + 0.26F)},
                                               {0.52F, Tone(colour_, lift)},
                                               {1, Tone(colour_, lift - 0.32F)}}));
  }

  const glm::vec2 last = rings.back();
  const Contour cap = circle(last);
  canvas_.Fill(cap, Downwards(BoundsOf(cap), Tone(colour_, 0.32F), Tone(colour_, 0.16F)));
  if (inside) {
    // The remaining 18% of the radius shows as the vessel's rim.
    const Contour mouth = circle({0.82F * last.x, last.y});
    canvas_.Fill(mouth, Downwards(BoundsOf(mouth), Tone(*inside, -0.25F), *inside));
  }
  // The hull bridges any waist in the profile, unlike the bands that were given to Underlay.
  return ConvexHull(std::accumulate(bands.begin(), bands.end(), Contour(), Joined));
}

Contour Brush::Ball(float radius, float tallness, int bumps) {
  AddPlan(Oval({}, glm::vec2(radius)), 0, 0);
  const glm::vec2 centre = frame_.Pixel({});
  const glm::vec2 radii = frame_.Pixels(radius) * glm::vec2(1, tallness);
  Contour body = Oval(centre, radii, bumps);
  Underlay({&body, 1});
  // The light spot sits up and left of the centre. For radii of 10 the gradient reaches about 15.6
  // pixels, so the darkest tone falls at the opposite edge.
  canvas_.Fill(
      body, canvas_.Radial(centre - radii * glm::vec2(0.35F, 0.45F), 1.1F * glm::length(radii),
                           {{0, Tone(colour_, 0.4F)}, {0.5F, colour_}, {1, Tone(colour_, -0.3F)}}));
  return body;
}

}  // namespace lunora::bake::furniture
