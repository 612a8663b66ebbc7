/*
 * Runs the lucky wheel popup: fills the wheel from the prize table, keeps the buttons and the
 * countdown current each frame, takes the payment for a spin and grants its prize. A spin goes
 * from BeginSpin through the wheel to OnWheelSpinEnd, and isSpinning_ holds from the press until
 * the reward popup calls back. The prize is noted in prizeOwed_ once the spin is paid for, and is
 * handed over at the wheel's stop, a pause or a quit, whichever comes first. InitUI has to fill
 * the pieces before the wheel's own Start, which draws and weighs them.
 */
#include "meta/wheel/popup_lucky_wheel.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/resources/prefs.h"
#include "foundation/config/game_data_manager.h"
#include "foundation/frame/event_manager.h"
#include "foundation/frame/game_constants.h"
#include "foundation/hud/hud_manager.h"
#include "foundation/player/user_data_manager.h"
#include "foundation/util/helper.h"
#include "meta/reward/popup_reward_receiving_manager.h"
#include "meta/reward/prize_amount.h"
#include "meta/wheel/prize_wheel.h"
#include "online/ads/ads_manager.h"
#include "online/analytics/beacon_manager.h"

namespace lunora::meta {
namespace {

/// How long the buttons take to get out of the way.
constexpr float kSpinDelay = 0.3f;

UserDataOOP& Record() {
  return UserDataManager::Instance()->UserData;
}

const std::vector<LuckyWheelBonusReward>& Prizes() {
  return GameDataManager::Instance()->GameConfig.listBonusLuckySpin;
}

void Grant(const BonusReward& prize) {
  UserDataManager::Instance()->AddReward({prize});
}

/// Read from the game clock each time: frame times stand still during ads and pauses.
int64_t SecondsToFreeSpin() {
  // Zero or less means that a free spin is ready.
  return Record().nextFreeLuckyWheelChance - Helper::CurrentUnixSeconds();
}

int AdSpinsLeft() {
  return Prefs::GetInt(GameConstants::DAILY_FREE_SPIN);
}

}  // namespace

void PopupLuckyWheel::Start() {
  guidance->SetActive(false);
  spinButton->onClick.Connect(*this, &PopupLuckyWheel::SpinWheel);
  spinButtonAds->onClick.Connect(*this, &PopupLuckyWheel::SpinWheelAds);
  questionButton->onClick.Connect(*this, &PopupLuckyWheel::ShowGuidance);
  closeButton->onClick.Connect(*this, [this] { Disappear(); });
  wheel->OnSpinStart([] { EventManager::TriggerEvent(EventName::UserSpinWheel); });
  wheel->OnSpinEnd([this](const WheelPiece& piece) { OnWheelSpinEnd(piece); });
}

void PopupLuckyWheel::InitUI() {
  HUDManager::Instance()->ShowLuckyWheel();
  for (std::size_t i = 0; i < wheel->wheelPieces.size(); ++i) {
    // Piece i shows prize i, and its id is the way back into the table once a spin is decided. The
    // table needs at least as many entries as the wheel has pieces, since at() throws past the
    // end; entries beyond that are not on the wheel.
    const LuckyWheelBonusReward& prize = Prizes().at(i);
    WheelPiece& piece = wheel->wheelPieces[i];
    piece.id = static_cast<int64_t>(i);
    piece.Amount = PrizeAmount(prize);
    piece.Chance = static_cast<float>(prize.probability);
    piece.Icon = GameDataManager::Instance()->GetSpriteBelongToBonusReward(prize);
  }
  Refresh();
}

void PopupLuckyWheel::Disappear(Action onClose) {
  // A call during a spin is dropped together with its onClose, which does not run later either.
  if (isSpinning_) return;
  HUDManager::Instance()->Show();
  Popups::Disappear(std::move(onClose));
}

void PopupLuckyWheel::Refresh() {
  const int64_t timeCountDown = SecondsToFreeSpin();
  const bool isFree = timeCountDown <= 0;
  Record().canSpinFree = isFree;
  // With a free spin ready there is nothing to count down, so the label shows the whole period of
  // 43200 seconds to complete the caption "A free spin every".
  textTimeCountDown->text =
      Helper::TimeFormat(static_cast<double>(isFree ? TOTAL_TIME_COUNTDOWN : timeCountDown));
  countDownCaption->text = isFree ? "A free spin every" : "Next free spin in";

  spinButton->label->text = isFree ? "Free Spin" : "Spin 1";
  spinButton->icon->Object().SetActive(!isFree);
  spinButton->interactable = !isSpinning_ && UserDataManager::Instance()->CanSpin();
  spinIndicator->SetActive(spinButton->interactable);

  watchAdText->text = fmt::format(" Ads {}/{}", AdSpinsLeft(), GameConstants::MAX_DAILY_LUCKY_ROLL);
  spinButtonAds->interactable = !isSpinning_ && AdSpinsLeft() > 0;
  spinIndicatorAds->SetActive(spinButtonAds->interactable);

  closeButton->interactable = questionButton->interactable = !isSpinning_;
}

void PopupLuckyWheel::SpinWheel() {
  // The clock is read when the payment runs, not at the press. With time left the spin takes one
  // cheese; otherwise it is free, and the next free one is counted from this moment, not from when
  // this one fell due.
  BeginSpin(false, [] {
    if (SecondsToFreeSpin() > 0) return UserDataManager::Instance()->AddCheese(-1);
    Record().nextFreeLuckyWheelChance = Helper::CurrentUnixSeconds() + TOTAL_TIME_COUNTDOWN;
  });
}

void PopupLuckyWheel::SpinWheelAds() {
  online::AdsManager::Instance()->ShowRewardAd([self = Ref(this)](online::AdShowResult) {
    // The popup may have gone by the time the ad ends, hence the Ref. The result is ignored
    // because ShowRewardAd calls back only for an ad watched to its end.
    if (!self) return;
    self->BeginSpin(true, [] {
      online::BeaconManager::PushEventByName(online::EVENT_TRACKING::ads_more_lucky_spin_complete);
      Prefs::SetInt(GameConstants::DAILY_FREE_SPIN, AdSpinsLeft() - 1);
    });
  });
}

void PopupLuckyWheel::BeginSpin(bool forAd, Action pay) {
  if (isSpinning_) return;
  // Set at the press and not when the wheel starts, so that a second press during the 0.3 second
  // delay is turned away before it can pay.
  isSpinning_ = true;
  isAdsBtn_ = forAd;
  spinEffect->SetTrigger(GoOut);
  Tweens::After(Object(), kSpinDelay, [this, pay = std::move(pay)] {
    // Spin picks the winner, so it has to come before Winner() is read. Winner() is null unless a
    // spin is running, so the wheel must have pieces and be at rest when this starts.
    wheel->Spin();
    pay();
    prizeOwed_ = Prizes().at(wheel->Winner()->id);
  });
}

void PopupLuckyWheel::GrantPrizeOwed() {
  // The exchange empties prizeOwed_ before the grant, so a later call finds nothing and the prize
  // is given once.
  if (const auto prize = std::exchange(prizeOwed_, std::nullopt)) Grant(*prize);
}

// The record is saved now with the spin paid for, and a paused game may never come back.
void PopupLuckyWheel::OnApplicationPause(bool paused) {
  if (paused) GrantPrizeOwed();
}

void PopupLuckyWheel::OnWheelSpinEnd(const WheelPiece& piece) {
  spinEffect->SetTrigger(GoIn);
  Log::Info("piece: {}", piece.Amount);

  // Does nothing if a pause during the spin has already handed the prize over.
  GrantPrizeOwed();
  // The prize is looked up again because prizeOwed_ is empty by now, and copied so that the
  // callback does not depend on this popup.
  const auto grantAgain = [prize = Prizes().at(piece.id)] { Grant(prize); };
  // The wheel has stopped, but the buttons stay off until this runs. It holds a Ref because the
  // popup may be gone by then.
  const auto unlock = [self = Ref(this)] {
    if (self) self->isSpinning_ = false;
  };
  PopupRewardReceivingManager::Show({{piece.Icon, piece.Amount, ""}},
                                    PopupRewardReceivingManager::Type::RECEIVE_REWARD, unlock,
                                    grantAgain, !isAdsBtn_);
}

}  // namespace lunora::meta
