#pragma once

#include <filesystem>
#include <string_view>

#include "foundation/frame/settings.h"

namespace lunora::app {

/// Overwrites the fields of `settings` that the JSON `text` names. Throws when it is not an object,
/// a key is unknown or a value is of the wrong kind.
void ApplySettings(std::string_view text, Settings& settings);

/// The same from `file`, if there is one. What it throws names the file: a game that was pointed at
/// one back-end must not quietly play on another.
void ApplySettingsFile(const std::filesystem::path& file, Settings& settings);

}  // namespace lunora::app
