/*
 * Disturbs the game between the bot's proper moves with random swipes, taps, long presses and
 * booster taps. Equip stocks the player record before a level loads. Perhaps then runs each frame,
 * mostly does nothing, and otherwise draws a cell and a prank from the object's own generator.
 */
#include "playtest/bot/mischief.h"

#include "foundation/player/user_data_manager.h"
#include "match3/boosters/booster_control.h"
#include "match3/boosters/booster_item.h"
#include "match3/level/level_manager.h"
#include "playtest/bot/board_hands.h"
#include "playtest/screen_probe.h"

namespace lunora::playtest {
namespace {

using namespace match3;

constexpr int kBoostersOfEachKind = 2;
constexpr std::size_t kFramesPerPrank = 30;
constexpr double kLongPress = 1.2;

enum Prank { kSwipe, kTap, kLongTap, kBooster, kPrankCount };

}  // namespace

void Mischief::Equip() {
  UserDataOOP& record = UserDataManager::Instance()->UserData;
  for (UserBoosterData& booster : record.boosterData) booster.num = kBoostersOfEachKind;
  for (UserBonusData& bonus : record.bonusData) bonus.isUsed = true;
}

void Mischief::Perhaps(Driver& driver) {
  const LevelManager& level = LevelManager::THIS();
  const GridPositions cells = level.board.squaresArray.RowByRow();
  // Emptiness is tested first, since Below takes a remainder and must not get 0.
  if (cells.empty() || Below(kFramesPerPrank) != 0) return;
  // Any touch would skip the pre-win bonus, which is worth playing out now and then.
  const bool inBonus = level.gameStatus() == match3::GameState::PreWinAnimations;
  // Both draws must give 0, so in the bonus a touch comes about once in 900 frames, or 15 s.
  if (inBonus && Below(kFramesPerPrank) != 0) return;

  const GridPos pos = cells[Below(cells.size())];
  switch (Below(kPrankCount)) {
    case kTap:
      return driver.Tap(CellPoint(pos));
    case kLongTap:
      return driver.Hold(CellPoint(pos), kLongPress);
    case kBooster:
      return TapBooster(driver);
    default:
      return MakeMove(driver,
                      {pos, level.board.squaresArray.Clamp(pos + kSides[Below(kSides.size())])});
  }
}

void Mischief::TapBooster(Driver& driver) {
  const auto& boosters = LevelManager::THIS().boosters->InGameBoosts;
  const std::string& button = boosters[Below(boosters.size())]->Object().name;
  // Tap throws for a button that cannot be tapped, so such a draw passes without a touch.
  if (FindTappable(button)) driver.Tap(button);
}

}  // namespace lunora::playtest
