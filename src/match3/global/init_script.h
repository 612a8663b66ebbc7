#pragma once

#include <string>

#include "foundation/frame/singleton.h"
#include "match3/global/date_time_manager.h"

namespace lunora::match3 {

enum class RewardedAdsType { GetLifes, GetGems, GetGoOn };

/// The level side's own counters, as `Service<LevelCounters>()`. They are kept in the preferences
/// and have nothing to do with the lives and currencies of the player record.
struct LevelCounters {
  int Lifes = 0;
  int Gems = 0;
  float RestLifeTimer = 0;
  std::string DateOfExit;
};

/// Loads and stores the `LevelCounters`, and caps how many rewarded ads of a kind are shown in a
/// period.
class InitScript : public Singleton<InitScript> {
 public:
  static constexpr std::string_view kRateTemplate = "Prefabs/Rate";

  int CapOfLife = 5;
  int FirstGems = 20;
  bool losingLifeEveryGame = false;
  /// Rewarded ads of one kind in one period; 0 for no cap.
  int dailyRewardedFrequency = 0;
  RewardedAdsTime dailyRewardedFrequencyTime = RewardedAdsTime::Day;

  /// Whether `type` is capped. Each answer that it is not counts as one ad shown.
  bool RewardedReachedLimit(RewardedAdsType type) const;

  void AddLife(int count);
  int GetLife();
  void SpendGems(int count);

 protected:
  void Awake() override;
  void OnDisable() override { Store(); }
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { Store(); }

 private:
  void Update() override;
  void GrantFirstLaunch();
  void Store();
};

}  // namespace lunora::match3
