/*
 * Plays one swap from the slide to its consequences. The verdict is taken from the board before
 * anything moves; Slide then moves only the pictures, and Commit changes the cells if the swap
 * stands. Drags are blocked from the start: a refused swap lifts the block here, while an accepted
 * one leaves that to the settling of the turn that FindMatches starts.
 */
#include "match3/turn/switching.h"

#include "foundation/frame/game_constants.h"
#include "match3/effects/sound_base.h"
#include "match3/level/level_manager.h"
#include "match3/rules/swap_rules.h"
#include "match3/specials/combinations.h"
#include "match3/turn/ai.h"
#include "match3/turn/turn_loop.h"

namespace lunora::match3 {
namespace {

using Outcome = SwapVerdict::Outcome;

constexpr double kPauseAfterSlide = 0.06;

/// Moves each piece to where the other one is.
Routine Slide(Ref<Item> dragged, Ref<Item> partner) {
  // Both ends are read before the first step, so a second call with the same arguments brings the
  // pieces back.
  const Vec2 from = dragged->Object().position;
  const Vec2 to = partner->Object().position;
  dragged->Object().MoveToFront();
  for (float progress = 0; progress < 1;) {
    co_await FixedStep();
    progress += Time::kFixedStep * GameConstants::SWITCHING_SPEED;
    dragged->Object().position = Lerp(from, to, progress);
    partner->Object().position = Lerp(to, from, progress);
  }
}

void Commit(Item& dragged, Item& partner, const SwapVerdict& verdict) {
  LevelManager& level = LevelManager::THIS();
  level.CountMove();
  // The pieces trade squares first, so each square written below is already the piece's new one.
  std::swap(dragged.square, partner.square);
  dragged.square->item = dragged;
  partner.square->item = partner;
  dragged.nextType = verdict.draggedLeaves;
  partner.nextType = verdict.partnerLeaves;
  // The leading piece goes in as the dragged one, since the cascade considers lastDraggedItem
  // first when it places a new special.
  level.turn->lastDraggedItem = verdict.partnerLeads ? partner : dragged;
  level.turn->lastSwitchedItem = verdict.partnerLeads ? dragged : partner;
}

}  // namespace

Routine Switching(Ref<Item> dragged, Ref<Item> partner) {
  const LevelManager& level = LevelManager::THIS();
  TurnLoop& turn = *level.turn;
  turn.SetDragBlocked(true);
  const SwapVerdict verdict =
      JudgeSwap(level.board.State(), dragged->square->pos, partner->square->pos);
  co_await Slide(dragged, partner);

  if (verdict.outcome == Outcome::SlideBack) {
    SoundBase::Play(Sound::wrongMatch);
    co_await Seconds(kPauseAfterSlide);
    co_await Slide(dragged, partner);
    turn.SetDragBlocked(false);
    // No settle follows, and a search that fell due meanwhile has given up.
    AI::Instance()->CheckPossibleCombines();
    co_return;
  }

  // A refused swap returns before this, so it costs no move.
  Commit(*dragged, *partner, verdict);
  if (verdict.outcome == Outcome::Valid) co_await FireCombination(dragged, partner);
  if (verdict.outcome == Outcome::FireDragged) dragged->DestroyItem();
  if (verdict.outcome == Outcome::FirePartner) partner->DestroyItem();
  turn.FindMatches();

  // A special that was swapped for the sake of a match goes off as well.
  co_await Seconds(kPauseAfterSlide);
  for (const Ref<Item>& piece : {dragged, partner}) {
    // Either piece may have been destroyed during the pause, so the reference is tested before its
    // type is read.
    if (!piece || !FiresOnTap(piece->currentType)) continue;
    piece->DestroyItem();
    turn.FindMatches();
  }
}

}  // namespace lunora::match3
