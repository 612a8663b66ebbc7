#pragma once

#include <filesystem>
#include <vector>

#include "bake/sources.h"

namespace lunora::bake {

class Cache;

/// Turns each score in `folder` into "Sounds/<name>.ogg".
std::vector<FileSource> BakeSounds(const std::filesystem::path& folder,
                                   const std::filesystem::path& soundFont, const Cache& cache);

}  // namespace lunora::bake
