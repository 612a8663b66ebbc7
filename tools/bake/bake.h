#pragma once

#include <filesystem>
#include <vector>

#include "bake/core/publish.h"

namespace lunora::bake {

/// Where a bake reads and writes.
struct BakePaths {
  std::filesystem::path assets;
  std::filesystem::path resources;
  std::filesystem::path cache;
  std::filesystem::path soundFont;
  std::vector<std::filesystem::path> fonts;
};

/// Brings the resources up to date with the assets. On a faulty asset it throws an error that
/// names it, and leaves the resources as they were.
Changes Bake(const BakePaths& paths);

}  // namespace lunora::bake
