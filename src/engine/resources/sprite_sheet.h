#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"

namespace lunora::inline engine {

/// Sprites by path.
using SpriteSheet = std::map<std::string, SpritePtr, std::less<>>;

/// Reads the list of shipped sprites, whose images lie in `folder`. Throws if it is damaged.
SpriteSheet ReadSpriteList(std::string_view json, const std::filesystem::path& folder);

/// Reads a downloaded bundle. Throws if it is damaged.
SpriteSheet ReadSpriteBundle(std::string_view bytes);

}  // namespace lunora::inline engine
