#pragma once

#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "foundation/config/furniture.h"

namespace lunora::home {

/// The picture of something that is locked or missing.
SpritePtr LockSprite();

/// Whether the icon of that catalogue id has been loaded. Lists leave out what has none.
bool HasIcon(std::string_view id);

SpritePtr IconOrLock(std::string_view id);

/// The footprint as "5x4".
std::string SizeText(const FurnitureOOP& furniture);

/// Whether `furniture` belongs under the tab `type`.
bool IsOfType(const FurnitureOOP& furniture, FurnitureType type);

}  // namespace lunora::home
