#pragma once

#include <glm/gtc/type_precision.hpp>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/blend.h"
#include "engine/render/texture.h"

namespace lunora::inline engine {

/// A corner of a quad, in pixels from the screen's upper left as graphics libraries count.
struct Vertex {
  Vec2 position;
  glm::u8vec4 color;
  Vec2 uv;
};

/// One frame, ready for the graphics device: quads of four vertices, in runs of one draw call each.
struct DrawList {
  struct Batch {
    /// Null for plain colour.
    const Texture* texture;
    Blend blend;
    /// In pixels from the lower left.
    Rect clip;
    std::size_t firstQuad;
    std::size_t quadCount;
  };

  Color background{0, 0, 0, 1};
  std::vector<Vertex> vertices;
  std::vector<Batch> batches;
};

}  // namespace lunora::inline engine
