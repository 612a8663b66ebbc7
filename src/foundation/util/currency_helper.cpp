/*
 * Formats amounts of money, either in full with commas between thousands or cut short with a
 * suffix for the unit. The short forms drop the digits they don't show and never round up.
 */
#include "foundation/util/currency_helper.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace lunora::inline foundation::CurrencyHelper {
namespace {

constexpr int kThousand = 1000;
constexpr int kMillion = kThousand * kThousand;
constexpr int kBillion = kMillion * kThousand;

std::string Grouped(std::string digits) {
  // Works from the right, so an insertion doesn't shift the places still to come: "1234567"
  // becomes "1234,567", then "1,234,567". The size is signed because `at` may drop below zero.
  for (auto at = std::ssize(digits) - 3; at > 0; at -= 3) digits.insert(at, 1, ',');
  return digits;
}

}  // namespace

std::string ConvertToThousandString(int value) {
  // `Grouped` would count the minus sign as a digit and turn -123 into "-,123".
  return value < 0 ? std::to_string(value) : Grouped(std::to_string(value));
}

std::string ConvertToThousandString(uint64_t value) {
  return Grouped(std::to_string(value));
}

std::string ConvertToThousandString(double value) {
  if (value < kThousand) return fmt::format("{}", value);
  // `std::round` takes halves away from zero, so 1234.5 gives "1,235"; the format alone would
  // round it to the even 1234.
  return Grouped(fmt::format("{:.0f}", std::round(value)));
}

std::string ConvertToTycoonString(int64_t gold, int64_t minGoldCheck) {
  if (gold < kThousand) return std::to_string(gold);
  if (gold <= minGoldCheck) return Grouped(std::to_string(gold));
  std::string_view suffixes = "KMBTQ";
  int64_t unit = kThousand;
  for (; gold / unit >= kThousand && suffixes.size() > 1; unit *= kThousand) {
    suffixes.remove_prefix(1);
  }
  // For 1,250,000 the loop stops at "M" with a unit of 1,000,000, and 250,000 / 10,000 gives
  // ".25". The padding keeps 1,050 at "1.05K", and the erasure leaves nothing of ".00".
  std::string decimals = fmt::format(".{:02}", gold % unit / (unit / 100));
  decimals.erase(decimals.find_last_not_of(".0") + 1);
  return fmt::format("{}{}{}", gold / unit, decimals, suffixes.front());
}

std::string ConvertToShortThousandString(int gold, bool forceLength4) {
  if (gold >= kBillion) return fmt::format("{}B", gold / kBillion);
  if (gold >= 100 * kMillion) return fmt::format("{}M", gold / kMillion);
  if (gold >= kMillion) return fmt::format("{},{}M", gold / kMillion, gold / (kMillion / 10) % 10);
  if (gold >= (forceLength4 ? 1 : 10) * kThousand) return fmt::format("{}K", gold / kThousand);
  return ConvertToThousandString(gold);
}

std::string ConvertWeiToString(std::string_view wei) {
  double value = 0;
  std::from_chars(wei.data(), wei.data() + wei.size(), value);
  return fmt::format("{}", value / 1e18);
}

}  // namespace lunora::inline foundation::CurrencyHelper
