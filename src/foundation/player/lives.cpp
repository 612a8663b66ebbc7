/*
 * Keeps the lives as one instant, liveFullAt: spending moves it later, adding moves it earlier,
 * and Recompute turns it into a count. No timer runs here, so the count is as old as the last
 * Recompute. Unlimited lives are a separate instant that stops Spend.
 */
#include "foundation/player/lives.h"

#include <algorithm>

#include "foundation/util/saturate.h"

namespace lunora::inline foundation::Lives {

bool AreUnlimited(const UserDataOOP& record, int64_t now) {
  return now < record.unlimitedLive;
}

void Recompute(UserDataOOP& record, const GameConfigSO& config, int64_t now) {
  const int64_t remain = SaturatingAdd(record.liveFullAt, -now);
  if (remain <= 0) {
    record.lives = config.totalLiveDefault;
    return;
  }
  // Rounded up and capped: a life just spent must not count as two for its first second, nor can a
  // far instant make the count negative.
  const int64_t missing =
      std::min<int64_t>((remain - 1) / config.liveRecoveryTime + 1, config.totalLiveDefault);
  // With 5 lives at most and 1800 seconds for each, 1801 seconds remaining mean 2 missing, 3 left
  // and 1 second to the next.
  record.lives = config.totalLiveDefault - static_cast<int>(missing);
  record.liveRecoveryTimeRemain =
      static_cast<float>(remain - (missing - 1) * config.liveRecoveryTime);
}

bool Spend(UserDataOOP& record, const GameConfigSO& config, int64_t now) {
  if (record.lives <= 0 || AreUnlimited(record, now)) return false;
  // Starts from now if the lives were already full, or the wait would begin in the past.
  record.liveFullAt = SaturatingAdd(std::max(now, record.liveFullAt), config.liveRecoveryTime);
  Recompute(record, config, now);
  return true;
}

void Add(UserDataOOP& record, const GameConfigSO& config, int64_t now, int count) {
  const int64_t missing = int64_t{config.totalLiveDefault} - record.lives;
  if (missing > 0) {
    const int64_t sooner = int64_t{count} * config.liveRecoveryTime;
    record.liveFullAt = count >= missing ? now : SaturatingAdd(record.liveFullAt, -sooner);
  }
  Recompute(record, config, now);
}

void AddUnlimited(UserDataOOP& record, int64_t now, int64_t seconds) {
  record.unlimitedLive = SaturatingAdd(std::max(now, record.unlimitedLive), seconds);
}

}  // namespace lunora::inline foundation::Lives
