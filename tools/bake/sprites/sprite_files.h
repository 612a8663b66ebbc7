#pragma once

#include <span>
#include <vector>

#include "bake/sprites/atlas.h"

namespace lunora::bake {

/// The files that the game finds `atlases` in: sprites.json with its images, and the bundles with
/// their catalogue. docs/assets.md gives the formats.
std::vector<FileSource> SpriteFiles(std::span<const Atlas> atlases);

}  // namespace lunora::bake
