#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "match3/rules/board_state.h"

namespace lunora::match3 {

enum class Target { SCORE, COLLECT, INGREDIENT, BLOCKS, NONE };

/// A destroyed piece or block layer, as the goals see it.
struct Collected {
  int color = kNoColor;
  /// The goal icon of an ingredient.
  std::string_view ingredient;
  bool isBlockLayer = false;
};

/// One goal of a level, and how far the player has come with it.
struct TargetObject {
  Target type = Target::NONE;
  /// The name of the goal's picture, such as "heart". It also tells the two ingredients apart.
  std::string icon;
  int color = 0;
  int targetCount = 0;
  int countCollected = 0;

  /// How many are still needed; below 0 when more were collected.
  int GetCount() const { return targetCount - countCollected; }
  bool Done() const { return GetCount() < 1; }

  /// Offers `count` of `thing` to the goal, and tells whether they counted. A score goal takes
  /// nothing, but catches up with `score`.
  bool SetOff(const Collected& thing, int count, int score);
};

using TargetList = std::vector<TargetObject>;

/// The goal asset of a level.
struct TargetLevel {
  TargetList targets;
};

/// Reads a goal asset; nothing when `json` is not one.
std::optional<TargetLevel> ReadTargetLevel(std::string_view json);

bool AllDone(std::span<const TargetObject> goals);

/// Whether a goal that is still open collects pieces of `color`.
bool WantsColor(std::span<const TargetObject> goals, int color);

}  // namespace lunora::match3
