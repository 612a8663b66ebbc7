/*
 * Plays one crowded level from its popup to a loss, then another to its win, and pictures the
 * stages. The steps share one running game, so their order matters: TourPlay leaves its level
 * unpaused, TourLoss uses up that same level, and TourWin loads the next one while the question
 * about quitting is still open.
 */
#include "engine/scene/find.h"
#include "foundation/player/user_data_manager.h"
#include "match3/boosters/booster_item.h"
#include "match3/level/level_manager.h"
#include "playtest/bot/board_hands.h"
#include "playtest/bot/level_player.h"
#include "playtest/routes.h"
#include "playtest/tour/legs.h"

namespace lunora::playtest {
namespace {

using match3::LevelManager;

/// One with several goals, block layers and obstacles.
constexpr int kRichLevel = 60;
/// One whose win brings furniture.
constexpr int kGiftLevel = 5;

void TourCascade(Tourist& tourist) {
  ArrangePieces(tourist, {".........", "..o...>*.", ".........", "...|-...."});
  // The pairs are column and row, counted from 0: the marks | and - stand at 3 and 4 of the last
  // string, which is row 3.
  MakeMove(tourist, {{3, 3}, {4, 3}});
  tourist.Picture("cascade_blast", 0.6);
  // This wait adds to the first, so the fall is taken about 1.2 seconds after the move.
  tourist.Picture("cascade_fall", 0.6);
  AwaitBoard(tourist);
}

void TourPlay(Tourist& tourist) {
  UserDataManager::Instance()->SetLevel(kRichLevel);
  tourist.Follow({"playMatch3Btn", "Bonus1", "Bonus2"});
  tourist.Picture("pre_play");
  tourist.Follow({"playButton"});
  tourist.Until("game");
  tourist.Picture("level_intro", 1.2);
  AwaitBoard(tourist);
  tourist.Picture("level");
  TourCascade(tourist);

  tourist.Visit("Hammer", "booster_armed");
  tourist.Follow({"Hammer"});
  UserDataManager::Instance()->UserData.FindBooster(BoostType::Magnet)->num = 0;
  // The count was written straight into the player's record, so the item is told to show it before
  // the plus is looked for.
  Find::Named("Magnet")->Get<match3::BoosterItem>()->ShowCount();
  tourist.Visit("plus", "booster_shop");
  tourist.Follow({"closeButton", "ShowPauseMenu"});
  tourist.Visit("Music", "pause");
  tourist.Follow({"Play"});
}

void TourLoss(Tourist& tourist) {
  // Cuts short the level that TourPlay left running, so that the bot soon comes to its end.
  LevelManager::THIS().Limit = 1;
  PlayLevel(tourist);
  tourist.Until("QuitGame");
  tourist.Picture("lose");
  tourist.Visit("QuitGame", "confirm_quit");
}

void TourWin(Tourist& tourist) {
  LoadLevel(tourist, kGiftLevel);
  AwaitBoard(tourist);
  // One of each goal is then enough for the win. This has to follow LoadLevel, since the goals
  // changed are those of the level then loaded.
  for (match3::TargetObject& goal : LevelManager::THIS().targetObject) goal.targetCount = 1;
  // Stops with the reason here, as the wait for PopupWin below counts on a win.
  if (PlayLevel(tourist) != Ending::Won) throw std::runtime_error("the bot did not win");
  tourist.Until("PopupWin");
  tourist.Picture("win", 3);
  tourist.Follow({"closeButton"});
  // An ad may come first.
  tourist.Until("OnPointerClick");
  tourist.Picture("win_furniture");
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
