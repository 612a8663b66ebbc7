/*
 * Picks how a sprite fills the painter's area, leaving early for each fit that needs no uniform
 * scale.
 */
#include "engine/ui/image.h"

#include "engine/render/painter.h"

namespace lunora::inline engine {

void Image::Draw(Painter& painter) const {
  const Rect& area = painter.Area();
  if (fit == Fit::Solid) return painter.PaintQuad(*this, nullptr, {}, area, kWhite);
  if (!sprite) return;
  if (fit == Fit::Stretch) return painter.Paint(*this, *sprite, area);
  if (fit == Fit::Auto && sprite->IsSliced()) {
    return painter.PaintSliced(*this, *sprite, area, borderScale);
  }
  // A 100 by 50 sprite in a 200 by 200 area has scales 2 and 4: `Cover` paints 400 by 200, `Auto`
  // 200 by 100.
  const Vec2 scales = area.Size() / sprite->pixelSize;
  const float scale =
      fit == Fit::Cover ? std::max(scales.x, scales.y) : std::min(scales.x, scales.y);
  painter.Paint(*this, *sprite, Rect::Around(area.Centre(), sprite->pixelSize * scale));
}

}  // namespace lunora::inline engine
