#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

/// What ships with the game, by resource path. A missing or damaged resource is logged once, with
/// its name, and reads as absent.
namespace lunora::inline engine::Resources {

/// Sets the folders to look in; an earlier one wins.
void Mount(std::vector<std::filesystem::path> folders);

/// The file behind `path`, without a log line if there is none.
std::optional<std::filesystem::path> Locate(std::string_view path);
/// The same for a file that should be there.
std::optional<std::filesystem::path> Require(std::string_view path);

/// The content of a file. `path` includes the extension.
std::optional<std::string> Text(std::string_view path);

SpritePtr LoadSprite(std::string_view path);
/// The same without a log line if there is none.
SpritePtr FindSprite(std::string_view path);
/// Every sprite in `folder` and below, by path.
std::vector<SpritePtr> LoadSprites(std::string_view folder);

/// The paths that were asked for in vain.
std::vector<std::string> Missing();

}  // namespace lunora::inline engine::Resources
