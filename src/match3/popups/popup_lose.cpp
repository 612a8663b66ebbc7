/*
 * Drives the popup of a lost level. `InitUI` names the reason and offers to play on if that chance
 * is unused. `BuyMoves` shows an ad, whose callback extends the limit, resumes play and closes the
 * popup; `QuitGame` passes on to the confirm popup, which can lead back here.
 */
#include "match3/popups/popup_lose.h"

#include <fmt/format.h>

#include "foundation/player/user_data_manager.h"
#include "match3/effects/sound_base.h"
#include "match3/level/level_manager.h"
#include "match3/popups/popup_confirm_quit.h"
#include "online/ads/ads_manager.h"
#include "online/analytics/beacon_manager.h"

namespace lunora::match3 {
namespace {

using online::BeaconManager;
using online::EVENT_TRACKING;

// Both the label and `DoContinueGame` use this, so the amount promised is the amount added.
int Extra(const LevelManager& level) {
  return level.limitType == LIMIT::MOVES ? level.ExtraFailedMoves : level.ExtraFailedSecs;
}

const char* WhyLost(const LevelManager& level) {
  // With some of the limit left, moves or time cannot be the reason: 3 moves left gives "No room
  // to move!".
  if (level.Limit > 0) return "No room to move!";
  return level.limitType == LIMIT::MOVES ? "Out of moves!" : "Time's up!";
}

}  // namespace

void PopupLose::Hide(Action onClose) {
  // When the call is dropped, `onClose` does not run either.
  if (!Service<PopupState>().IsAnimating && IsOpen()) Instance()->Disappear(std::move(onClose));
}

void PopupLose::InitUI() {
  const LevelManager& level = LevelManager::THIS();
  const bool countsMoves = level.limitType == LIMIT::MOVES;
  SoundBase::Play(Sound::lose);
  titleText->text = WhyLost(level);
  moreMoves->text = fmt::format("Play on with <size=130%><color=#266b17>+{} {}</color></size>",
                                Extra(level), countsMoves ? "moves" : "seconds");
  OfferContinue(UserDataManager::Instance()->canBuyMoves);
}

// The offer and the consolation exclude each other; they share one place on the panel.
void PopupLose::OfferContinue(bool offered) {
  continueAdsButton->SetActive(offered);
  moreMoves->Object().SetActive(offered);
  consolation->SetActive(!offered);
}

void PopupLose::BuyMoves() {
  BeaconManager::PushEventByName(EVENT_TRACKING::ads_buy_moves_clicked);
  // The popup may be gone when the ad ends, so the callback holds a `Ref` and checks it before
  // continuing.
  online::AdsManager::Instance()->ShowRewardAd([self = Ref(this)](online::AdShowResult) {
    BeaconManager::PushEventByName(EVENT_TRACKING::ads_buy_moves_complete);
    if (!self) return;
    self->DoContinueGame();
    self->OfferContinue(false);
  });
  // Asking uses the chance up, whatever becomes of the ad.
  UserDataManager::Instance()->canBuyMoves = false;
}

void PopupLose::DoContinueGame() {
  LevelManager& level = LevelManager::THIS();
  // The limit grows before play resumes, so the level does not restart with it used up.
  level.AddToLimit(Extra(level));
  level.SetGameStatus(GameState::Playing);
  Hide();
}

void PopupLose::QuitGame() {
  BeaconManager::PushEventMatchGame(EVENT_TRACKING::level_really_failed,
                                    LevelManager::THIS().currentLevel);
  // The status stays `GameOver`, by which `PopupConfirmQuit::Hide` knows to bring this popup back.
  Hide(PopupConfirmQuit::Show);
}

}  // namespace lunora::match3
