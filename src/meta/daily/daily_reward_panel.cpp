#include "meta/daily/daily_reward_panel.h"

#include "engine/audio/audio.h"
#include "engine/motion/tween.h"
#include "foundation/audio/sounds.h"
#include "foundation/hud/hud_manager.h"
#include "foundation/player/user_data_manager.h"
#include "meta/badges/notification_manager.h"
#include "meta/daily/popup_daily_login.h"
#include "meta/reward/popup_reward_receiving_manager.h"
#include "meta/reward/prize_amount.h"
#include "online/network/network_manager.h"
#include "online/record/server_record.h"

namespace lunora::meta {
namespace {

/// How long the opening box is watched before the reward popup covers it.
constexpr float kOpeningTime = 0.6f;

/// A claim outlives the popup, and even the scene.
struct DailyClaim {
  bool inFlight = false;
};

std::vector<RewardDisplayItem> ContentsOf(const DailyRewardPack& pack) {
  std::vector<FurnitureReward> furniture;
  if (!pack.furnitureId.empty()) furniture.push_back({.furnitureId = pack.furnitureId, .value = 1});
  return DisplayListOf(RewardsOf(pack), furniture, /*gold=*/0);
}

/// The same with their units, which the small pictures of the calendar need.
std::vector<RewardDisplayItem> LabelledContentsOf(const DailyRewardPack& pack) {
  std::vector<RewardDisplayItem> items = ContentsOf(pack);
  const std::vector<BonusReward> rewards = RewardsOf(pack);
  for (std::size_t i = 0; i < items.size(); ++i) {
    items[i].quantity = i < rewards.size() ? PrizeAmount(rewards[i]) : "x" + items[i].quantity;
  }
  return items;
}

void Grant(const DailyRewardPack& pack) {
  UserDataManager& player = *UserDataManager::Instance();
  player.UserData.canSpinFree = true;
  player.AddReward(RewardsOf(pack));
  if (!pack.furnitureId.empty()) player.AddNewFurnitureById(pack.furnitureId, 1);
  // The back-end has counted the claim, so the gift cannot wait for the next pause to be saved.
  online::ServerRecord::Instance()->Save();
}

/// The reward popup brings the HUD back as it closes, though the calendar may still be open.
void KeepHudHidden() {
  if (PopupDailyLogin::IsOpen()) HUDManager::Instance()->Hide();
}

}  // namespace

void DailyRewardPanel::Init(DailyBoxStatus status, const DailyRewardPack& dayPack) {
  pack = dayPack;
  dailyBox->Init([this] { Opening(); });
  ShowDailyContents(*contents, LabelledContentsOf(pack));
  ShowStatus(status);
}

void DailyRewardPanel::ShowStatus(DailyBoxStatus status) {
  const bool today = status == DailyBoxStatus::Current;
  const bool opened = status == DailyBoxStatus::Opened;
  dailyBox->interactable = today;
  for (const auto& todayOnly : {glow, borderSelected, message}) todayOnly->SetActive(today);
  dailyRewardPanel->sprite = today ? background : plainBackground;
  contents->opacity = opened ? 0.45f : 1;
  boxAnim->Play(today ? kShake : opened ? kOpened : kStill);
  bannerAnim->Play(today ? kIsCurrentDay : kStill);
}

void DailyRewardPanel::Opening() {
  if (!dailyBox->interactable || Service<DailyClaim>().inFlight) return;
  Service<DailyClaim>().inFlight = true;
  const auto settle = [] { Service<DailyClaim>().inFlight = false; };
  const auto accept = [settle, self = Ref(this), claimed = pack] {
    settle();
    Grant(claimed);
    NotificationManager::ReCheckAll();
    if (self) self->OnClaimed();
  };
  online::NetworkManager::Instance()->CallAPIGetDailyLogin(accept, settle);
}

void DailyRewardPanel::OnClaimed() {
  ShowStatus(DailyBoxStatus::Opened);
  boxAnim->Play(kOpen);
  Audio::Play(Sounds::Sfx_Collect_Claim);
  Tweens::After(Object(), kOpeningTime, [this] {
    PopupRewardReceivingManager::Show(
        ContentsOf(pack), PopupRewardReceivingManager::Type::RECEIVE_REWARD, KeepHudHidden);
  });
}

}  // namespace lunora::meta
