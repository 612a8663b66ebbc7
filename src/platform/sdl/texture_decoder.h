#pragma once

#include <functional>
#include <span>

#include "engine/render/texture.h"

namespace lunora::platform {

/// Takes `height` whole rows from the row `top` down, as bytes of red, green, blue and alpha.
using StripSink = std::function<void(int top, int height, std::span<const std::uint8_t> pixels)>;

/// Hands the pixels of `texture` to `sink` a strip at a time. Logs and gives false when they are
/// missing or damaged.
bool DecodeTexture(const Texture& texture, const StripSink& sink);

}  // namespace lunora::platform
