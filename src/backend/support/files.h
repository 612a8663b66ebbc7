#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>
#include <string_view>

namespace lunora::backend {

using Json = nlohmann::json;

/// A file that is there but cannot be what it should be.
struct DamagedFile : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Throws, naming the file, when it is missing, and throws DamagedFile when it is not JSON.
Json ReadJsonFile(const std::filesystem::path& path);

/// Renames a damaged file, and the `companions` that share its name and follow it, to
/// "<name>.damaged-<now>": out of the way, and kept for a look. Gives the new name.
std::filesystem::path SetAside(const std::filesystem::path& file, std::int64_t now,
                               std::span<const std::string_view> companions = {});

/// Makes the folder when it is missing, for this user only.
void MakePrivateFolder(const std::filesystem::path& path);

/// Replaces the file in one step with one that only this user can read.
void WritePrivateFile(const std::filesystem::path& path, std::string_view text);

}  // namespace lunora::backend
