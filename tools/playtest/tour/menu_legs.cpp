/*
 * Walks through the login and the home menu, the daily and chance gifts, and the leaderboards. A
 * popup is closed before the next button of the home is tapped, since the walk goes on from
 * whatever the last tap left open. Where chance, rivals or the date decide what is seen, the code
 * sets them itself: it makes the visitor's reward certain, posts scores and skips a day.
 */
#include "engine/scene/find.h"
#include "foundation/config/game_data_manager.h"
#include "foundation/frame/settings.h"
#include "home/visitors/npc.h"
#include "online/network/network_manager.h"
#include "playtest/rivals.h"
#include "playtest/routes.h"
#include "playtest/tour/legs.h"

namespace lunora::playtest {
namespace {

constexpr double kSecondsPerDay = 24 * 60 * 60;

constexpr std::pair<const char*, int> kRivals[] = {
    {"Hazel", 9420},  {"Pip", 7150},   {"Marigold Thistledown", 5280},
    {"Otto", 3960},   {"Wren", 2740},  {"Clover", 1830},
    {"Barnaby", 990}, {"Juniper", 310}};

void TourVisitor(Tourist& tourist) {
  // Takes chance out of the visit; the wait below would otherwise depend on luck.
  GameDataManager::Instance()->GameConfigData.npcReward.probability = 1;
  // Finds a visitor who shows a reward and is playing the "hand" animation, or gives null, so that
  // it serves both as the condition to wait for and as the search.
  const auto waving = [] {
    const auto visitors = Find::All<home::NPC>();
    const auto found = std::ranges::find_if(visitors, [](const home::NPC* visitor) {
      return visitor->reward->IsActive() && visitor->back->Playing() == "hand";
    });
    return found == visitors.end() ? nullptr : *found;
  };
  if (!tourist.RunUntil(waving, 4 * Driver::kPatience)) throw std::runtime_error("nobody came");
  // The wait tells only that somebody is there, so the search is made again. The game does not run
  // between the two, and the visitor is still found.
  const Ref<home::NPC> visitor = waving();
  tourist.Picture("visitor");
  // The position is read after the picture, whose wait gives the visitor time to move.
  tourist.Tap(visitor->reward->ScreenPosition());
  tourist.Picture("visitor_gift");
}

}  // namespace

void TourArrival(Tourist& tourist) {
  tourist.Until("loginGuestButton");
  tourist.Picture("login");
  // A plain Tap, since Follow would wait 0.4 seconds more and the loading is to be caught after
  // 0.1.
  tourist.Tap("loginGuestButton");
  tourist.Picture("login_loading", 0.1);
  tourist.Picture("scene_change", 1.5);
  GoHome(tourist);
  tourist.Picture("home");

  tourist.Visit("OnSettingButtonClicked", "settings");
  tourist.Visit("CopyIDButton", "settings_copied", 0.2);
  tourist.Follow({"OnToggleMusic", "OnToggleVibrate"});
  tourist.Visit("OnChangeDisplayNameClicked", "settings_rename");
  tourist.Follow({"closeButton"});
  tourist.Visit("ShowPopupTask", "tasks");
  tourist.Follow({"closeButton", "OnRateUsButtonClicked"});
  tourist.Visit("Star4", "rate_us");
  tourist.Follow({"closeButton"});
  tourist.Visit("OnChangeRoom", "chapters_locked");
}

void TourGifts(Tourist& tourist) {
  GoHome(tourist);
  tourist.Visit("ShowPopupDailyReward", "daily_gift");
  tourist.Visit("dailyBox1", "daily_gift_reward", 1.5);
  tourist.Visit("OnPointerClick", "daily_gift_claimed");
  tourist.Follow({"closeButton"});

  tourist.Visit("ShowPopupLuckyWheel", "wheel");
  tourist.Visit("questionButton", "wheel_guide");
  tourist.Follow({"CloseGuidance"});
  tourist.Visit("spinButton", "wheel_spinning");
  // The picture above is taken while the wheel turns; this button marks the end of the spin.
  tourist.Until("doubleRewardBtn");
  tourist.Picture("wheel_reward");
  tourist.Visit("doubleRewardBtn", "ad");
  tourist.Follow({"SkipAd"});
  tourist.Visit("OnPointerClick", "wheel_spent");
  tourist.Follow({"closeButton"});
  TourVisitor(tourist);
}

void TourRanks(Tourist& tourist) {
  GoHome(tourist);
  tourist.Visit("OnLeaderboardButtonClicked", "leaderboard_empty");
  tourist.Follow({"closeButton"});

  for (const auto& [name, score] : kRivals) {
    PostRivalScore(Service<Settings>().hosts.production, name, score);
  }
  // Among these rivals 120 is below the lowest score, 310, and 7400 lies between 7150 and 9420, so
  // the player rises from last place to second.
  for (const int gold : {120, 7400}) {
    online::NetworkManager::Instance()->CallAPIUpdateLeaderBoard(gold, 1);
    tourist.Wait(Tourist::kSettleSeconds);
  }
  tourist.Visit("OnLeaderboardButtonClicked", "leaderboard_climb", 1.4);
  // The same popup again, 3 seconds later, when the climb has had time to end.
  tourist.Picture("leaderboard_daily", 3);
  tourist.Follow({"weeklyRankingButton"});
  tourist.Visit("chestButton", "leaderboard_chest");
  tourist.TapAside();
  tourist.Visit("OnToturialButtonClick", "leaderboard_guide");

  // The day passes before the restart, so that the game starts on the next day and the login
  // brings the reward for the ranking.
  tourist.Skip(kSecondsPerDay);
  tourist.Quit();
  tourist.Launch();
  tourist.Follow({"loginGuestButton", "closeButton"});
  tourist.Until("OnPointerClick");
  tourist.Picture("leaderboard_reward", 1.5);
}

}  // namespace lunora::playtest
