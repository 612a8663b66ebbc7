#pragma once

#include <filesystem>

#include "bake/sources.h"

namespace lunora::bake::furniture {

/// Adds the room sprites, the icons and the back-end's catalogue of all the furniture that the
/// scripts in `folder` describe. Throws ScriptError for a faulty script.
void AddFurniture(const std::filesystem::path& folder, Sources& sources);

}  // namespace lunora::bake::furniture
