/*
 * Draws a sprite and measures its world bounds through the same flip, so that the two agree.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"

namespace lunora::inline engine {

Rect SpriteRenderer::WorldBounds() const {
  return (Object().LocalToWorld() * Flip()).Bounds(sprite ? sprite->Bounds() : Rect());
}

void SpriteRenderer::Draw(Painter& painter) const {
  if (sprite) painter.Paint(*this, *sprite, sprite->Bounds(), Flip());
}

// Mirrors about the pivot: with flipX, bounds from -1 to 3 become -3 to 1.
Affine SpriteRenderer::Flip() const {
  return {{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}};
}

}  // namespace lunora::inline engine
