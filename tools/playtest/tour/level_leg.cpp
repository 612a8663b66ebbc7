#include "foundation/player/user_data_manager.h"
#include "match3/level/level_manager.h"
#include "playtest/bot/board_hands.h"
#include "playtest/bot/level_player.h"
#include "playtest/routes.h"
#include "playtest/tour/legs.h"

namespace lunora::playtest {
namespace {

using match3::LevelManager;

/// One with several goals, block layers and obstacles.
constexpr int kRichLevel = 4;
/// One whose win brings furniture.
constexpr int kGiftLevel = 5;

void TourPlay(Tourist& tourist) {
  UserDataManager::Instance()->SetLevel(kRichLevel);
  tourist.Follow({"playMatch3Btn", "Bonus1", "Bonus2"});
  tourist.Picture("pre_play");
  tourist.Follow({"playButton"});
  tourist.Until("WaitForPopup");
  tourist.Picture("level_intro");
  AwaitBoard(tourist);
  tourist.Picture("level");

  tourist.Visit("Hammer", "booster_armed");
  tourist.Follow({"Hammer"});
  tourist.Visit("ShowPauseMenu", "pause");
  tourist.Follow({"Continue"});
}

void TourLoss(Tourist& tourist) {
  LevelManager::THIS().Limit = 1;
  PlayLevel(tourist);
  tourist.Until("QuitGame");
  tourist.Picture("lose");
  tourist.Visit("QuitGame", "confirm_quit");
}

void TourWin(Tourist& tourist) {
  LoadLevel(tourist, kGiftLevel);
  AwaitBoard(tourist);
  for (match3::TargetObject& goal : LevelManager::THIS().targetObject) goal.targetCount = 1;
  if (PlayLevel(tourist) != Ending::Won) throw std::runtime_error("the bot did not win");
  tourist.Until("PopupWin");
  tourist.Picture("win", 1.2);
  tourist.Visit("closeButton", "win_furniture", 1.5);
  tourist.Visit("OnPointerClick", "pre_play_next");
}

}  // namespace

void TourLevel(Tourist& tourist) {
  GoHome(tourist);
  TourPlay(tourist);
  TourLoss(tourist);
  TourWin(tourist);
}

}  // namespace lunora::playtest
