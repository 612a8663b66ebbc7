#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>

namespace lunora::backend {

using Json = nlohmann::json;

/// Throws, naming the file, when it is missing or not JSON.
Json ReadJsonFile(const std::filesystem::path& path);

/// Makes the folder when it is missing, for this user only.
void MakePrivateFolder(const std::filesystem::path& path);

/// Replaces the file in one step with one that only this user can read.
void WritePrivateFile(const std::filesystem::path& path, std::string_view text);

}  // namespace lunora::backend
