#pragma once

#include <filesystem>

namespace lunora::platform {

/// `$XDG_DATA_HOME/lunora-home`. Throws when the environment names no home.
std::filesystem::path DefaultDataFolder();

/// The folder "resources" beside the running program.
std::filesystem::path ShippedResourceFolder();

}  // namespace lunora::platform
