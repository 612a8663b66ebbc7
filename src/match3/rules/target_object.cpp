/*
 * Reads a level's goals from JSON and keeps count of what the player has collected towards them.
 * Each goal is offered every destroyed thing through SetOff, and Takes decides by the goal's type
 * whether it counts. Goals are done once nothing more is needed.
 */
#include "match3/rules/target_object.h"

#include <nlohmann/json.hpp>

namespace lunora::match3 {
namespace {

// Indexed by `Target`.
constexpr std::array<std::string_view, 5> kTargetNames{"SCORE", "COLLECT", "INGREDIENT", "BLOCKS",
                                                       "NONE"};

bool Takes(const TargetObject& goal, const Collected& thing) {
  switch (goal.type) {
    case Target::COLLECT:
      return !thing.isBlockLayer && thing.color == goal.color;
    case Target::INGREDIENT:
      // The test for an empty name keeps ordinary pieces from counting towards a goal whose icon
      // was left out.
      return !thing.ingredient.empty() && thing.ingredient == goal.icon;
    case Target::BLOCKS:
      return thing.isBlockLayer;
    default:
      return false;
  }
}

}  // namespace

bool TargetObject::SetOff(const Collected& thing, int count, int score) {
  // The score is a running total, so it replaces the count instead of being added to it.
  if (type == Target::SCORE) countCollected = score;
  if (!Takes(*this, thing)) return false;
  countCollected += count;
  return true;
}

std::optional<TargetLevel> ReadTargetLevel(std::string_view json) {
  try {
    TargetLevel level;
    const auto asset = nlohmann::json::parse(json);
    // Asking for the array type makes anything else under "targets" throw, which ends in nullopt
    // like other malformed input.
    for (const auto& goal : asset.at("targets").get_ref<const nlohmann::json::array_t&>()) {
      const auto name = std::ranges::find(kTargetNames, goal.at("type").get<std::string>());
      if (name == kTargetNames.end()) return std::nullopt;
      // The place of the name in kTargetNames becomes the enum value, so both lists must keep the
      // same order: "BLOCKS" is at 3, which is Target::BLOCKS.
      level.targets.push_back({.type = static_cast<Target>(name - kTargetNames.begin()),
                               .icon = goal.value("icon", ""),
                               .color = goal.value("color", 0),
                               .targetCount = goal.value("targetCount", 0)});
    }
    return level;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

bool AllDone(std::span<const TargetObject> goals) {
  // An empty list of goals counts as done.
  return std::ranges::all_of(goals, &TargetObject::Done);
}

bool WantsColor(std::span<const TargetObject> goals, int color) {
  return std::ranges::any_of(goals, [color](const TargetObject& goal) {
    return goal.type == Target::COLLECT && goal.color == color && !goal.Done();
  });
}

}  // namespace lunora::match3
