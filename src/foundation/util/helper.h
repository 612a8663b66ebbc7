#pragma once

#include <chrono>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/math/vec.h"
#include "foundation/config/rewards.h"

/// The game's "now", and small conversions that every screen needs.
namespace lunora::inline foundation::Helper {

using DateTime = std::chrono::sys_time<std::chrono::duration<double>>;

/// The game clock, which every rule that depends on the time of day reads.
int64_t CurrentUnixSeconds();

int64_t DateTimeToUnixSeconds(DateTime time);
int64_t DateTimeToUnixMilliseconds(DateTime time);

/// "01:02:05".
std::string TimeFormat(double seconds);

/// The integer in `text`; 0 when it is not one.
int64_t StringToLong(std::string_view text);

/// The cell in "(3, -2, 0)". Throws `std::invalid_argument` unless it starts with three integers.
Cell StringToCell(std::string_view text);

/// The first three numbers of `array`, with 0 for those it lacks.
glm::vec3 ArrayJsonToPoint(const nlohmann::json& array);

/// The name of the inline sprite of a booster or a bonus.
std::string_view RewardSprite(const BonusReward& reward);

int Percentage(int value, int percent);

/// One number for each pair of numbers.
int UniqueId(int a, int b);

}  // namespace lunora::inline foundation::Helper
