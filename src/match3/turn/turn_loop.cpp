/*
 * Decides when a turn is over. FindMatches starts the cascade, and once that has ended FixedUpdate
 * waits half a second, and for awaited effects, calls and routines, before Settle closes the turn.
 * Settling unblocks the board, which also starts the clock for the ingredients' idle swing.
 */
#include "match3/turn/turn_loop.h"

#include "engine/motion/tween.h"
#include "match3/board/item.h"
#include "match3/board/layer_view.h"
#include "match3/effects/sound_base.h"
#include "match3/level/level_manager.h"
#include "match3/rules/board_queries.h"
#include "match3/turn/ai.h"

namespace lunora::match3 {
namespace {

constexpr double kSettleSeconds = 0.5;
constexpr double kIdleSeconds = 3;
constexpr float kFindMatchDelay = 0.2f;

bool HasPassed(double seconds, std::optional<double> since) {
  return since && Time::Now() - *since > seconds;
}

}  // namespace

void TurnLoop::SetDragBlocked(bool blocked) {
  // A repeated call changes nothing, so unblocking a free board does not restart the idle clock.
  if (blocked == dragBlocked_) return;
  dragBlocked_ = blocked;
  if (blocked) {
    idleSince_.reset();
    swingIngredient(false);
    AI::Instance()->HideTip();
  } else {
    idleSince_ = Time::Now();
  }
}

bool TurnLoop::IsSettled() const {
  return !dragBlocked_ && !IsBusy();
}

bool TurnLoop::IsBusy() const {
  return IsWaitingVFX() || awaitedCalls_ > 0 || fallingRoutine_.IsRunning() ||
         std::ranges::any_of(awaitedRoutines_, &RoutineHandle::IsRunning) || !IsAllDestoyFinished();
}

void TurnLoop::FindMatches() {
  // The old end time goes too, or the turn could settle on it after this new cascade has ended.
  fallenAt_.reset();
  fallingRoutine_.Stop();
  fallingRoutine_ = StartRoutine(IECascade());
}

void TurnLoop::FindMatchDelay() {
  After(kFindMatchDelay, [this] { FindMatches(); });
}

void TurnLoop::KeepFalling() {
  // A running cascade goes round again by itself while a cell is paused or a piece is listed.
  if (!fallingRoutine_.IsRunning()) FindMatches();
}

void TurnLoop::DestroyAnyway(Item& item) {
  destroyAnyway_.emplace_back(item);
  KeepFalling();
}

void TurnLoop::WaitForVFX(float seconds) {
  // A shorter wait never cuts a longer one: with the end at 12, asking for 0.5 seconds at 11
  // leaves it at 12.
  vfxEnd_ = std::max(vfxEnd_, Time::Now() + seconds);
}

bool TurnLoop::IsWaitingVFX() const {
  return Time::Now() < vfxEnd_;
}

void TurnLoop::WaitFor(RoutineHandle routine) {
  // Ended routines are dropped here, so the list does not grow with each wait.
  std::erase_if(awaitedRoutines_, [](const RoutineHandle& other) { return !other.IsRunning(); });
  awaitedRoutines_.push_back(std::move(routine));
}

Action TurnLoop::Awaited(Action action) {
  // The count goes up now, not when the result runs. A result that is never called keeps the turn
  // from settling, and one called twice takes the count down once too often.
  ++awaitedCalls_;
  return [this, action = std::move(action)] {
    --awaitedCalls_;
    action();
  };
}

void TurnLoop::After(float seconds, Action action) {
  Tweens::After(Object(), seconds, Awaited(std::move(action)));
}

void TurnLoop::FixedUpdate() {
  if (HasPassed(kSettleSeconds, fallenAt_) && !IsBusy()) Settle();
  if (HasPassed(kIdleSeconds, idleSince_) && LevelManager::THIS().IsPlaying()) {
    // Reset so that the swing is started once for each time the board is unblocked.
    idleSince_.reset();
    swingIngredient(true);
  }
}

void TurnLoop::Settle() {
  LevelManager& level = LevelManager::THIS();
  // The message reads comboCount, so it must come before the reset.
  if (level.IsPlaying()) ShowComboMessage();
  comboCount = 0;
  fallenAt_.reset();
  // The obstacle grows before the search for possible moves, so the search sees the new layer.
  SpreadThriving();
  SetDragBlocked(false);
  AI::Instance()->CheckPossibleCombines();
  if (level.IsPlaying()) level.CheckWinLose();
}

void TurnLoop::ShowComboMessage() const {
  const LevelManager& level = LevelManager::THIS();
  // The entries must stand in rising order of count, since the number reached gives the index.
  // With counts of 3, 5 and 8, a combo of 6 reaches two entries and shows index 1.
  const auto reached = std::ranges::count_if(
      level.comboMessage, [this](const ComboMessage& entry) { return entry.count <= comboCount; });
  if (reached == 0) return;
  const int index = static_cast<int>(reached) - 1;
  level.messageSprite->sprite = level.comboMessage[index].sprite;
  level.messageSprite->Object().Get<Animator>()->Play("ComboText");
  SoundBase::Play(Sound::comboSounds, index);
}

void TurnLoop::SpreadThriving() {
  const LevelManager& level = LevelManager::THIS();
  // Both exchanges run before any return, so the step is recorded and the flag cleared even when
  // nothing grows. A turn that left Limit as it was, such as one without a counted move, grows
  // nothing.
  const bool limitMoved = std::exchange(thrivingStep_, level.Limit) != level.Limit;
  if (std::exchange(thrivingBlockDestroyed, false) || !limitMoved) return;
  if (const auto pos = NextOvergrownCell(level.board.State())) {
    Square& square = *level.board.GetSquare(*pos);
    square.AddLayer(SquareTypes::THRIVING);
    GrowLayer(*square.block.back());
  }
}

}  // namespace lunora::match3
