#pragma once

#include <string>

#include "engine/render/sprite.h"

namespace lunora::match3 {

/// The praise for a turn of at least `count` groups and blasts.
struct ComboMessage {
  int count = 0;
  std::string message;
  SpritePtr sprite;
};

}  // namespace lunora::match3
