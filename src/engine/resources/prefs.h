#pragma once

#include <string>
#include <string_view>

/// Small values that outlast the run. Changes are written, all or none, at the end of the frame.
/// A key that is missing or holds another kind of value reads as `fallback`.
namespace lunora::inline engine::Prefs {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes the changes now, and tells whether they are on the disk.
bool Save();
/// The same, but a write that failed is not tried again until the next change.
void SaveIfChanged();

}  // namespace lunora::inline engine::Prefs
