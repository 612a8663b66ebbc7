/*
 * Paints the hole's sprite centred on the target and fills the rest of the area with four plain
 * quads that meet it without overlapping.
 */
#include "tutorial/overlay/spotlight.h"

#include "engine/render/painter.h"

namespace lunora::tutorial {

void Spotlight::Draw(Painter& painter) const {
  if (!target || !hole) return;
  const Vec2 centre = painter.ToScreen().Inverse() * target->ScreenRect().Centre();
  const Rect gap = Rect::Around(centre, hole->pixelSize * holeScale);
  // A hole that hangs over the edge widens the whole, so no side quad gets a negative size.
  const Rect all = painter.Area().Union(gap);
  painter.Paint(*this, *hole, gap);
  for (const Rect& side :
       {Rect{all.min, {all.max.x, gap.min.y}}, Rect{{all.min.x, gap.max.y}, all.max},
        Rect{{all.min.x, gap.min.y}, {gap.min.x, gap.max.y}},
        Rect{{gap.max.x, gap.min.y}, {all.max.x, gap.max.y}}}) {
    painter.PaintQuad(*this, nullptr, {}, side, kWhite);
  }
}

}  // namespace lunora::tutorial
