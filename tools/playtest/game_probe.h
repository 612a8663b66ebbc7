#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

/// What the tool reads and sets behind the screen.
namespace lunora::playtest {

using Json = nlohmann::ordered_json;

/// The answer to `state`.
Json GameState();

/// Sets a number of the player record.
void SetRecordField(std::string_view field, int value);

/// Marks the tutorial as done, before the first scene.
void SkipTutorial();

}  // namespace lunora::playtest
