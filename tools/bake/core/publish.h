#pragma once

#include <filesystem>
#include <span>

#include "bake/sources.h"

namespace lunora::bake {

/// How many files a bake touched.
struct Changes {
  int written = 0;
  int removed = 0;
};

/// Makes `folder` hold exactly `files`, leaving alone those that are already right. As it deletes
/// the rest, it refuses a folder with files in it that no earlier bake has marked as its own.
Changes Publish(std::span<const FileSource> files, const std::filesystem::path& folder);

}  // namespace lunora::bake
