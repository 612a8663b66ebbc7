#pragma once

#include <memory>

#include "engine/device/typeface.h"

namespace lunora::platform {

/// The shipped fonts, through SDL_ttf. `Resources` must be mounted.
std::shared_ptr<Typeface> OpenTypeface();

}  // namespace lunora::platform
