#pragma once

#include <optional>

#include "match3/rules/level_file.h"
#include "match3/rules/target_object.h"

/// The files of the levels, by the player's level number, which has no upper bound. Whatever is
/// missing or does not parse is logged.
namespace lunora::match3 {

/// How many levels ship with the game.
int CountLevels();

/// As much of the level file as could be read.
LevelFile LoadDataFromLocal(int level);

std::optional<TargetLevel> LoadTargetLevel(int level);

}  // namespace lunora::match3
