#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lunora::bake {

/// The whole of `file`. Throws if it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

/// Replaces `file` in one step, so that no other process sees half of it. Makes its folders.
void WriteFile(const std::filesystem::path& file, std::string_view content);

/// The files below `folder`, relative to it and sorted, without hidden ones such as an editor's.
/// A missing folder has none.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder);

}  // namespace lunora::bake
