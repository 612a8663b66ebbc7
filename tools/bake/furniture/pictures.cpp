/*
 * Wraps a finished drawing in an SVG document, either as the sprite for the room or as a square
 * icon. RoomSprite first checks the plans against the footprint, then puts a floor shadow beneath
 * the drawing and works out a pixel-aligned frame and pivot. Icon instead scales the drawing to
 * fit, after adding a room corner to wallpaper or a slab to a floor. Both end in Document, which
 * applies one transform to all elements, so the drawing's own coordinates stay as they are.
 */
#include "bake/furniture/pictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace lunora::bake::furniture {
namespace {

/// How far, in cells, a solid may stick out: the lip of a table top, but no more.
constexpr float kOverhang = 0.2F;
constexpr float kShadowBlur = 4;
constexpr float kShadowAlpha = 0.3F;
// In cells, added to the plan before it is projected.
constexpr glm::vec2 kShadowDrift{0.1F, 0.04F};
// The share of the icon's side left free at each edge.
constexpr float kIconMargin = 0.03F;
constexpr float kSlabHeight = 0.45F;
constexpr float kSlabLip = 0.06F;
constexpr Colour kSlabColour{0.66F, 0.4F, 0.24F};
constexpr float kLeftWallShade = 0.13F;
constexpr float kCornerLine = 4;
constexpr float kCornerLineAlpha = 0.5F;

std::string Document(glm::vec2 size, const std::string& attributes, const std::string& transform,
                     const std::string& elements) {
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" {}>)"
      R"(<g transform="{}" stroke-linejoin="round" stroke-linecap="round">{}</g></svg>)",
      size.x, size.y, attributes, transform, elements);
}

void CheckFootprint(const Piece& piece, const Drawing& drawing) {
  Bounds plan;
  for (const Contour& solid : drawing.plans) plan.Add(solid);
  // Positive where the plan sticks out at either end of an axis. For a width of 2 and a plan from
  // -0.1 to 2.3, x gives max(0.1, 0.3) = 0.3, which is too much. Without solids the untouched
  // bounds give hugely negative values, so the check passes.
  const glm::vec2 over = glm::max(-plan.min, plan.max - glm::vec2(piece.size));
  // The size of a wall piece holds its height in y, while the plan's y is its depth, so only x can
  // be compared.
  const float overhang = piece.OnWall() ? over.x : std::max(over.x, over.y);
  if (overhang > kOverhang) {
    throw ScriptError(piece.place,
                      fmt::format("{} leaves its footprint by {:.2f} cells", piece.id, overhang));
  }
}

Canvas FloorShadow(const Piece& piece, const Drawing& drawing) {
  Canvas canvas('s');
  if (piece.layer != Layer::GroundFurniture || drawing.plans.empty()) return canvas;
  Bounds region;
  std::vector<Contour> shadows = drawing.plans;
  for (Contour& shadow : shadows) {
    for (glm::vec2& point : shadow) point = Project({point + kShadowDrift, 0});
    // The margin of 3 * 4 = 12 gives the blurred edge room to fade out.
    region.Add(shadow, 3 * kShadowBlur);
  }
  canvas.BeginBlur(region, kShadowBlur);
  canvas.Fill(shadows, ToHex(kPlum), kShadowAlpha);
  canvas.End();
  return canvas;
}

std::string RoomCorner(const Piece& wallpaper, const std::string& rightWall) {
  const glm::vec2 size = wallpaper.size;
  const auto wall = [size](glm::vec3 along) {
    const glm::vec3 up(0, 0, size.y);
    // The first point is repeated at the end, so that the stroke closes the outline.
    return Contour{Project(up), Project({}), Project(along), Project(along + up), Project(up)};
  };
  Canvas edges('e');
  edges.Fill(wall({0, size.x, 0}), ToHex(kPlum), kLeftWallShade);
  edges.Stroke(wall({0, size.x, 0}), kPlum, kCornerLine, kCornerLineAlpha);
  edges.Stroke(wall({size.x, 0, 0}), kPlum, kCornerLine, kCornerLineAlpha);
  // The left wall is the right one mirrored about x = 0. The edges come last, so the shade darkens
  // the mirrored copy and the lines lie over both walls.
  return fmt::format(R"svg(<g id="wall">{}</g><use href="#wall" transform="scale(-1 1)"/>{})svg",
                     rightWall, edges.Elements());
}

/// What a floor's icon lies on, as a pale floor alone would melt into the paper of a card.
Canvas Slab(const Piece& floor) {
  Drawing slab{.canvas = Canvas('s')};
  // Sinking the slab by its own height puts its top at z = 0, level with the floor.
  const Frame sunk{glm::translate(glm::mat4(1), {0, 0, -kSlabHeight})};
  const glm::vec2 size = glm::vec2(floor.size) + 2 * kSlabLip;
  Brush(slab, sunk, kSlabColour)
      .Prism(RoundedRect(glm::vec2(-kSlabLip), size, kSlabLip), kSlabHeight);
  return slab.canvas;
}

}  // namespace

std::string RoomSprite(const Piece& piece, const Drawing& drawing) {
  CheckFootprint(piece, drawing);
  const Canvas shadow = FloorShadow(piece, drawing);
  const glm::vec2 pivot = Project({piece.size.x, piece.OnWall() ? 0 : piece.size.y, 0});

  Bounds extent = drawing.canvas.Extent();
  // Empty bounds hold the largest and the lowest float, and adding those as points would stretch
  // the picture over the whole float range.
  if (!shadow.Extent().Empty()) {
    extent.Add({shadow.Extent().min, shadow.Extent().max}, 2 * kShadowBlur);
  }
  // Whole pixels keep the pivot on a pixel's corner, so that tiles meet without a blurred seam.
  const glm::vec2 low = glm::floor(extent.min);
  const glm::vec2 high = glm::ceil(extent.max);
  const glm::vec2 size = high - low;

  // Scripts describe every piece with its back to the right wall.
  const bool mirrored = piece.OnWall();
  // Shares run from the left and from the bottom, while SVG's y runs down. With x from -10 to 50
  // and the pivot at 30, the share is 40 / 60, or 20 / 60 once mirrored.
  const glm::vec2 pivotShare =
      glm::vec2(mirrored ? high.x - pivot.x : pivot.x - low.x, high.y - pivot.y) / size;
  return Document(
      size,
      fmt::format(R"(data-ppu="{}" data-pivot="{} {}" data-outline="true")", kPixelsPerUnit,
                  pivotShare.x, pivotShare.y),
      fmt::format("matrix({} 0 0 1 {} {})", mirrored ? -1 : 1, mirrored ? high.x : -low.x, -low.y),
      shadow.Elements() + drawing.canvas.Elements());
}

std::string Icon(const Piece& piece, const Drawing& drawing, int side) {
  Bounds extent = drawing.canvas.Extent();
  std::string elements = drawing.canvas.Elements();
  // One strip of wallpaper would be a sliver, so its icon shows the corner of a room.
  if (piece.layer == Layer::WallPaint) {
    extent.min.x = -extent.max.x;
    elements = RoomCorner(piece, elements);
  } else if (piece.layer == Layer::GroundFloor) {
    const Canvas slab = Slab(piece);
    extent = slab.Extent();
    elements = slab.Elements() + elements;
  }
  const glm::vec2 size(static_cast<float>(side));
  // The longer side decides. A drawing of 200 by 100 in an icon of 100 is scaled by 94 / 200 =
  // 0.47, and the shift then centres it in both directions.
  const float scale = size.x * (1 - 2 * kIconMargin) / std::max(extent.Size().x, extent.Size().y);
  const glm::vec2 shift = size / 2.0F - scale * extent.Centre();
  return Document(size, "", fmt::format("matrix({0} 0 0 {0} {1} {2})", scale, shift.x, shift.y),
                  elements);
}

}  // namespace lunora::bake::furniture
