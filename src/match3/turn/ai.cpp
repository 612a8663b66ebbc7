/*
 * Waits a while, looks for the best move and hints at it over and over until the tip is hidden or
 * play stops. IESearch calls LookUpCombination, which fills the piece lists that IEShowTip and
 * ShowOutline read, so the lists must stay unchanged while a tip runs. If no move is found, the
 * board filler takes over.
 */
#include "match3/turn/ai.h"

#include "match3/board/feedback.h"
#include "match3/board/item.h"
#include "match3/effects/effect_manager.h"
#include "match3/level/level_manager.h"
#include "match3/menus/tutorial_manager.h"
#include "match3/rules/move_search.h"
#include "match3/turn/board_filler.h"
#include "match3/turn/turn_loop.h"

namespace lunora::match3 {
namespace {

constexpr double kSearchDelay = 3;
constexpr double kSearchDelayForHand = 1;
constexpr double kTipDelay = 1;
constexpr double kTipPeriod = 2.3;
constexpr float kOutlineSeconds = 2.5f;
constexpr float kOutlineOffset = 0.4f;

bool IsHandDue(const LevelManager& level) {
  const Ref<TutorialManager> tutorial = TutorialManager::Instance();
  return level.currentLevel == 1 && tutorial && !tutorial->showed;
}

}  // namespace

void AI::CheckPossibleCombines() {
  StartRoutine(IESearch());
}

Routine AI::IESearch() {
  const LevelManager& level = LevelManager::THIS();
  // Remembered before the wait, so that a move made meanwhile ends this search.
  const int moveID = level.moveID;
  co_await Seconds(IsHandDue(level) ? kSearchDelayForHand : kSearchDelay);
  // Whatever ends a turn or resumes play starts a search of its own.
  if (!level.IsPlaying() || level.turn->DragBlocked() || level.moveID != moveID) co_return;
  // A running tip still reads the lists that a new search would overwrite.
  if (tip_.IsRunning()) co_return;
  if (LookUpCombination()) {
    tip_ = StartRoutine(IEShowTip());
  } else {
    level.filler->NoMatches();
  }
}

bool AI::LookUpCombination() {
  const Board& board = LevelManager::THIS().board;
  nextMoveItems.clear();
  nextShapeItem.clear();
  const std::optional<Move> move = FindBestMove(board.State());
  if (!move) return false;

  tipItem = board.GetItem(move->from);
  vDirection = board.GetItem(move->to)->WorldPosition() - tipItem->WorldPosition();
  nextMoveItems.push_back(tipItem);
  // The set drops cells that the group names twice. The piece on the goal cell is left out of the
  // moving ones because it gets swapped away, but it still belongs to the outline of a special.
  for (const GridPos pos : std::set(move->group.items.begin(), move->group.items.end())) {
    if (pos != move->to) nextMoveItems.emplace_back(board.GetItem(pos));
    if (move->group.nextType != ItemsTypes::NONE) nextShapeItem.emplace_back(board.GetItem(pos));
  }
  return true;
}

void AI::HideTip() {
  if (!tip_.IsRunning()) return;
  tip_.Stop();
  for (const Ref<Item>& item : nextMoveItems) {
    if (item && item->anim->IsPlaying("tip")) item->anim->Play("rest");
  }
  // Emptying the list as it is read leaves no outline to be disabled twice.
  for (const auto& line : std::exchange(tipEffects_, {})) {
    EffectManager::Instance()->DisableEffect(line.Get());
  }
}

Routine AI::IEShowTip() {
  co_await Seconds(kTipDelay);
  while (LevelManager::THIS().IsPlaying()) {
    for (const Ref<Item>& item : nextMoveItems) item->anim->SetTrigger("tip");
    ShowOutline();
    // A little shorter than the 2.5 seconds of an outline, so the next one appears before the last
    // has ended.
    co_await Seconds(kTipPeriod);
  }
  tipEffects_.clear();
}

void AI::ShowOutline() {
  const Board& board = LevelManager::THIS().board;
  tipEffects_.clear();
  for (const Ref<Item>& item : nextShapeItem) {
    for (const GridPos side : kSides) {
      const Ref<Item> neighbor = board.GetItem(item->square->pos + side);
      // An edge shared by two pieces of the shape gets no line, which leaves the outer contour. A
      // two by two shape draws 8 of its 16 sides.
      if (std::ranges::count(nextShapeItem, neighbor) > 0) continue;
      // Rows count downwards while world y goes up, hence the minus. Lines above and below lie
      // flat, and those at the sides are turned by 90 degrees.
      const Vec2 at = item->WorldPosition() + Vec2(side.col, -side.row) * kOutlineOffset;
      if (GameObject* line = ShowEffect(Effect::VFX_Game_Merge_Grid, at, kOutlineSeconds)) {
        line->rotation = side.col == 0 ? 0 : 90;
        tipEffects_.emplace_back(line);
      }
    }
  }
}

}  // namespace lunora::match3
