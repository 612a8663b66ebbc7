/*
 * Converts between the game's values and their text, JSON or numeric forms. Integers in text go
 * through `ParseInteger`, whose callers choose what a failure means: `StringToLong` gives 0 and
 * `StringToCell` throws. Results that might not fit their type are mostly passed through
 * `Saturate`, which stops at the ends of the range.
 */
#include "foundation/util/helper.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <optional>
#include <span>
#include <stdexcept>

#include "foundation/frame/sprite_asset.h"
#include "foundation/util/json_read.h"
#include "foundation/util/saturate.h"

namespace lunora::inline foundation::Helper {
namespace {

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  // In blank text the search finds nothing and returns `npos`, which `std::min` turns into the
  // size, leaving an empty view that fails to parse.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
  // `std::from_chars` accepts a minus sign but no plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  T value{};
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  // The whole text must be used up, so "12a" is refused, as is a number too large for `T`.
  if (error != std::errc{} || end != last) return std::nullopt;
  return value;
}

}  // namespace

int64_t DateTimeToUnixSeconds(DateTime time) {
  return Saturate<int64_t>(time.time_since_epoch().count());
}

int64_t DateTimeToUnixMilliseconds(DateTime time) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

std::string TimeFormat(double seconds) {
  // Negative times show as zero. Hours are not wrapped into days: 90,000 seconds give "25:00:00".
  const int64_t whole = Saturate<int64_t>(std::max(seconds, 0.0));
  return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

int64_t StringToLong(std::string_view text) {
  return ParseInteger<int64_t>(text).value_or(0);
}

Cell StringToCell(std::string_view text) {
  std::string_view rest = text;
  if (rest.starts_with('(') && rest.ends_with(')')) rest = rest.substr(1, rest.size() - 2);
  Cell cell;
  for (int axis = 0; axis < Cell::length(); ++axis) {
    const size_t comma = rest.find(',');
    const auto number = ParseInteger<int>(rest.substr(0, comma));
    if (!number) throw std::invalid_argument(fmt::format("\"{}\" is not a cell", text));
    cell[axis] = *number;
    // After the last comma the rest is empty, so a missing axis fails to parse and throws.
    // Anything after the third number is never read.
    rest = comma == rest.npos ? std::string_view{} : rest.substr(comma + 1);
  }
  return cell;
}

glm::vec3 ArrayJsonToPoint(const nlohmann::json& array) {
  glm::vec3 point(0);
  const auto count = std::min<size_t>(JsonRead::Array(array).size(), glm::vec3::length());
  for (size_t axis = 0; axis < count; ++axis) point[axis] = JsonRead::ToFloat(array[axis]);
  return point;
}

std::string_view RewardSprite(const BonusReward& reward) {
  using namespace SpriteAsset;
  // `typeItem` is the index into these tables, so their order must match its numbers. An index
  // outside the chosen table gives `BOMB`.
  static constexpr std::string_view kBonuses[] = {ROCKET, BOMB, RAINBOW};
  static constexpr std::string_view kBoosters[] = {HAMMER, MAGET, CART, SHUFFLE};
  using Names = std::span<const std::string_view>;
  const Names names = reward.typePlay == RewardGroupType::Bonus ? Names(kBonuses) : kBoosters;
  return reward.typeItem >= 0 && reward.typeItem < std::ssize(names) ? names[reward.typeItem]
                                                                     : BOMB;
}

int Percentage(int value, int percent) {
  // The product is taken in 64 bits, since 30,000,000 * 150 would overflow an int. The division
  // drops the fraction: 15 percent of 50 is 7.
  return Saturate<int>(int64_t{value} * percent / 100);
}

int UniqueId(int a, int b) {
  // Cantor's pairing, in which order counts: (1, 2) gives 2 + 3 * 4 / 2 = 8 and (2, 1) gives 7.
  // Numbers are distinct for non-negative pairs as long as the result fits an int.
  const double sum = static_cast<double>(a) + b;
  return Saturate<int>(b + sum * (sum + 1) / 2);
}

}  // namespace lunora::inline foundation::Helper
