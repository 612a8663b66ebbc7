/*
 * Turns sprites and plain rectangles into coloured, clipped quads and adds them to the frame's
 * queue. Both ways of painting a sprite end in PaintQuad, which applies the inherited transform,
 * tint and clip and drops what cannot show. Sliced painting splits a sprite into nine such quads,
 * so that its borders do not stretch with the middle.
 */
#include "engine/render/painter.h"

#include "engine/render/quad_queue.h"

namespace lunora::inline engine {
namespace {

/// The factor that makes two borders fit into `length`.
float BorderFit(float borders, float length) {
  // Borders of 80 in a length of 60 give 0.75, which leaves no middle; borders that fit are not
  // enlarged.
  return borders > length ? length / borders : 1;
}

}  // namespace

void Painter::Paint(const Graphic& style, const Sprite& sprite, const Rect& rect,
                    const Affine& local, Color tint) {
  PaintQuad(style, sprite.texture.get(), sprite.uv, rect, tint, local);
}

void Painter::PaintSliced(const Graphic& style, const Sprite& sprite, const Rect& rect,
                          float borderScale) {
  const Insets& slice = sprite.slice;
  const Vec2 borders = slice.Total() * borderScale;
  const Vec2 size = rect.Size();
  if (size.x <= 0 || size.y <= 0) return;
  // One factor for both axes keeps the corners round.
  const float scale =
      borderScale * std::min(BorderFit(borders.x, size.x), BorderFit(borders.y, size.y));

  const Vec2 low{slice.left, slice.bottom};
  const Vec2 high{slice.right, slice.top};
  // The four lines that bound the three columns and rows, from lower left to upper right. `uvs`
  // has the matching lines in the texture, where the borders are unscaled.
  const std::array edges{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
  const std::array uvs{sprite.uv.min, sprite.uv.At(low / sprite.pixelSize),
                       sprite.uv.At(1.f - high / sprite.pixelSize), sprite.uv.max};
  const auto cell = [](const std::array<Vec2, 4>& lines, std::size_t column, std::size_t row) {
    return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
  };
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      PaintQuad(style, sprite.texture.get(), cell(uvs, column, row), cell(edges, column, row),
                kWhite);
    }
  }
}

void Painter::PaintQuad(const Graphic& style, const Texture* texture, const Rect& uv,
                        const Rect& rect, Color color, const Affine& local) {
  // The added half rounds to the nearest step when the conversion cuts off the fraction: 0.5
  // becomes 128. The clamp comes first, as a tint above 1 would overflow the byte.
  const glm::u8vec4 shade(glm::clamp(color * style.color * inherited_.tint, 0.f, 1.f) * 255.f +
                          0.5f);
  if (shade.a == 0) return;
  const Affine toScreen = inherited_.toScreen * local;
  const Rect bounds = toScreen.Bounds(rect).Intersection(inherited_.clip);
  // Written as a negation so that a NaN size is dropped too.
  if (!(bounds.Size().x > 0 && bounds.Size().y > 0)) return;

  const auto corner = [&](bool right, bool top) {
    const Vec2 pixel =
        toScreen * Vec2(right ? rect.max.x : rect.min.x, top ? rect.max.y : rect.min.y);
    // Screen coordinates here grow upwards, while vertices count from the top.
    return Vertex{{pixel.x, screenHeight_ - pixel.y},
                  shade,
                  {right ? uv.max.x : uv.min.x, top ? uv.max.y : uv.min.y}};
  };
  queue_.Add(
      {style.sorting.value_or(inherited_.sorting),
       texture,
       style.blend,
       inherited_.clip,
       bounds,
       {corner(false, false), corner(true, false), corner(true, true), corner(false, true)}});
}

}  // namespace lunora::inline engine
