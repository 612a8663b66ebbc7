/*
 * Shows and pays the gold for a won level, then leads on. `Award` raises the number on screen and
 * starts a short timer, while the debt itself lies in `WinGold` until `PayOwedGold` takes it and
 * saves. Doubling adds a second debt after an ad. `Hide` shows an interstitial, closes the popup
 * and calls `GoOn`, which goes to the pre-play popup, by way of the furniture reward if the level
 * has one.
 */
#include "match3/popups/popup_win.h"

#include <fmt/format.h>

#include "engine/resources/resources.h"
#include "foundation/hud/hud_manager.h"
#include "foundation/player/user_data_manager.h"
#include "foundation/sprites/asset_manager.h"
#include "foundation/util/saturate.h"
#include "match3/level/level_manager.h"
#include "match3/level/level_records.h"
#include "match3/level/win_gold.h"
#include "match3/popups/popup_pre_play.h"
#include "meta/reward/popup_reward_receiving_manager.h"
#include "online/ads/ads_manager.h"
#include "online/analytics/beacon_manager.h"
#include "online/network/network_manager.h"

namespace lunora::match3 {
namespace {

using online::BeaconManager;
using online::EVENT_TRACKING;

constexpr float kPayDelay = 0.5f;

void ShowFurniture(const FurnitureReward& reward) {
  using meta::PopupRewardReceivingManager;
  SpritePtr icon = AssetManager::Instance()->FindIcon(reward.furnitureId);
  // The icons of a chapter that has not been reached are not loaded yet.
  if (!icon) icon = Resources::LoadSprite("Icons/gift");
  // The next popup is passed along as the follow-up, so this route also ends at `PopupPrePlay`.
  PopupRewardReceivingManager::Show({{icon, std::to_string(reward.value), ""}},
                                    PopupRewardReceivingManager::Type::RECEIVE_REWARD,
                                    PopupPrePlay::Show);
}

}  // namespace

void PopupWin::InitUI() {
  const LevelManager& level = LevelManager::THIS();
  HUDManager::Instance()->ShowWin();
  titleText->text = fmt::format("LEVEL {}", level.currentLevel);
  goldGain_ = 0;
  Award(GoldForWin(level.currentLevel, level.moveLeft));
  // A win gives back the one continue that `PopupLose::BuyMoves` uses up.
  UserDataManager::Instance()->canBuyMoves = true;
}

// Does not record a debt: the gold must be owed in `WinGold` already, as `Dox2GoldGain` sees to.
void PopupWin::Award(int gold) {
  goldGain_ = SaturatingAdd(goldGain_, gold);
  goldReward->text = std::to_string(goldGain_);
  Tweens::After(Object(), kPayDelay, [this] { PayOwedGold(); });
}

void PopupWin::PayOwedGold() {
  // The timer, a pause, quitting and `GoOn` all lead here, so later calls must do no harm: with
  // nothing left to take, `owed` is 0.
  const int owed = WinGold::Take();
  if (owed == 0) return;
  UserDataManager::Instance()->AddGold(owed);
  SaveLevelEnd();
}

// The record is saved now, and a paused game may never come back.
void PopupWin::OnApplicationPause(bool paused) {
  if (paused) PayOwedGold();
}

void PopupWin::x2RewardLevelClicked() {
  BeaconManager::PushEventByName(EVENT_TRACKING::ads_x2_reward_level_clicked);
  online::AdsManager::Instance()->ShowRewardAd([self = Ref(this)](online::AdShowResult) {
    BeaconManager::PushEventByName(EVENT_TRACKING::ads_x2_reward_level_complete);
    // If the popup has gone there is no shown amount to double.
    if (!self) return;
    self->Dox2GoldGain();
    self->x2RewardButton->SetActive(false);
  });
}

void PopupWin::Dox2GoldGain() {
  // Copied before `Award` changes it. With 100 shown, 100 more is owed, the label goes to 200, and
  // the leaderboard receives just the extra 100.
  const int extra = goldGain_;
  WinGold::Owe(extra);
  Award(extra);
  online::NetworkManager::Instance()->CallAPIUpdateLeaderBoard(extra, 0);
}

void PopupWin::Hide() {
  // The checks sit in the callback, so they judge the popup's state when it is about to close, not
  // when the button was tapped.
  const Action close = [] {
    if (Service<PopupState>().IsAnimating || !IsOpen()) return;
    Instance()->Disappear([] { Instance()->GoOn(); });
  };
  online::AdsManager::Instance()->ShowInterstitial(close, true);
}

void PopupWin::GoOn() {
  HUDManager::Instance()->Hide();
  // Pays a player who moved on before the 0.5 s were over.
  PayOwedGold();
  const FurnitureReward* reward = RewardOfLevel(LevelManager::THIS().currentLevel);
  if (!reward) return PopupPrePlay::Show();
  ShowFurniture(*reward);
}

}  // namespace lunora::match3
