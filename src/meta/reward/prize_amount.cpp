/*
 * Formats a reward's value for display, with the reward's kind alone deciding between grouped
 * digits, an "m" suffix and an "x" prefix.
 */
#include "meta/reward/prize_amount.h"

#include <fmt/format.h>

#include "foundation/util/currency_helper.h"

namespace lunora::meta {

std::string PrizeAmount(const BonusReward& prize) {
  using enum RewardGroupType;
  switch (prize.typePlay) {
    case Cheese:
    case Gold:
      return CurrencyHelper::ConvertToThousandString(prize.value);
    case UnlimitedLives:
    case UnlimitedBomb:
    case UnlimitedRocket:
    case UnlimitedRainbow:
      return fmt::format("{}m", prize.value);
    // Any kind without a case above lands here, newly added ones included.
    default:
      return fmt::format("x{}", prize.value);
  }
}

}  // namespace lunora::meta
