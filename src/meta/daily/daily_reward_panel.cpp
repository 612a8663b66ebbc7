#include "meta/daily/daily_reward_panel.h"

#include "engine/audio/audio.h"
#include "engine/motion/tween.h"
#include "foundation/audio/sounds.h"
#include "foundation/hud/hud_manager.h"
#include "foundation/player/user_data_manager.h"
#include "meta/badges/notification_manager.h"
#include "meta/daily/daily_claim.h"
#include "meta/daily/popup_daily_login.h"
#include "meta/reward/popup_reward_receiving_manager.h"
#include "meta/reward/prize_amount.h"

namespace lunora::meta {
namespace {

/// How long the opening box is watched before the reward popup covers it.
constexpr float kOpeningTime = 0.6f;

/// A claim outlives the popup, and even the scene.
struct DailyClaim {
  bool inFlight = false;
};

/// The same with their units, which the small pictures of the calendar need.
std::vector<RewardDisplayItem> LabelledContentsOf(const DailyRewardPack& pack) {
  std::vector<RewardDisplayItem> items = ContentsOf(pack);
  const std::vector<BonusReward> rewards = RewardsOf(pack);
  for (std::size_t i = 0; i < items.size(); ++i) {
    items[i].quantity = i < rewards.size() ? PrizeAmount(rewards[i]) : "x" + items[i].quantity;
  }
  return items;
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
  const auto accept = [settle, self = Ref(this)] {
    settle();
    NotificationManager::ReCheckAll();
    if (self) self->OnClaimed();
  };
  ClaimDailyGift(accept, settle);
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
