#pragma once

#include <string_view>
#include <vector>

#include "foundation/config/game_config.h"

// The two configurations from their texts. Each reader gives a whole result or throws.
namespace lunora::inline foundation {

/// The shipped configuration file.
GameConfigSO ReadGameConfig(std::string_view text);

/// The back-end's configuration reply. `shipped` says what "one of each" stands for.
GameConfigData ReadConfigReply(std::string_view reply, const GameConfigSO& shipped);

/// The furniture catalogue of that reply. An entry that cannot be read is logged and left out.
std::vector<FurniturePtr> ReadCatalogue(std::string_view reply);

}  // namespace lunora::inline foundation
