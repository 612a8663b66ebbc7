/*
 * Plays a cascade in rounds: wait for new pieces to be ready, destroy the matched groups, close
 * the gaps, wait for the landing. IECascade calls the other methods in that order, polls flags on
 * the pieces between them, and goes round again while a round leaves work behind. A piece put on
 * destroyAnyway_ late in one round is destroyed in the next. When no work is left, it sets
 * fallenAt_, from which the settling of the turn is timed.
 */
#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "match3/board/falling.h"
#include "match3/board/feedback.h"
#include "match3/board/item.h"
#include "match3/level/level_manager.h"
#include "match3/rules/board_queries.h"
#include "match3/rules/combine_manager.h"
#include "match3/rules/run_search.h"
#include "match3/turn/board_filler.h"
#include "match3/turn/turn_loop.h"

namespace lunora::match3 {
namespace {

constexpr double kBeat = 0.05;
constexpr double kSpawnPoll = 0.1;
constexpr double kDropSeconds = 0.2;

constexpr float kMergeEffectSeconds = 0.5f;
constexpr float kBlurSeconds = 0.25f;
constexpr float kBlurTravelSeconds = 0.2f;
constexpr float kBlurScale = 0.75f;

bool AnyPiece(bool Item::*flag) {
  return std::ranges::any_of(LevelManager::THIS().board.AllPieces(), flag);
}

/// Chooses the piece of `group` that becomes `special`: one that the player moved, if it can.
void MarkSpecial(const std::vector<Item*>& group, ItemsTypes special, const TurnLoop& turn) {
  Item* chosen = Random::Pick(group);
  if (turn.lastDraggedItem) {
    // The picked piece's colour stands for the group's. If a red piece was dragged onto a blue
    // one, a blue group looks to lastSwitchedItem instead. The count below is still needed, as a
    // group of the right colour may hold neither of the two.
    const bool draggedFits = turn.lastDraggedItem->COLOR == chosen->COLOR;
    Item* moved = (draggedFits ? turn.lastDraggedItem : turn.lastSwitchedItem).Get();
    if (std::ranges::count(group, moved) > 0) chosen = moved;
  }
  chosen->nextType = special;
}

void ShowMerging(const Item& piece, const Item& into) {
  if (piece.nextType != ItemsTypes::NONE) {
    ShowEffect(Effect::VFX_Game_Merge, piece.WorldPosition(), kMergeEffectSeconds);
    return;
  }
  const bool vertical = piece.square->pos.col == into.square->pos.col;
  // The blur is asked for 0.25 seconds and travels for 0.2, so it arrives with 0.05 to spare. None
  // may come back, and then nothing moves.
  if (GameObject* blur = ShowMotionBlur(piece.sprRenderer->sprite, vertical, piece.WorldPosition(),
                                        kBlurSeconds)) {
    blur->scale = Vec2(kBlurScale);
    Tweens::MoveInWorld(*blur, into.WorldPosition(), kBlurTravelSeconds);
  }
}

void DestroyGroup(const std::vector<Item*>& group) {
  const auto special = std::ranges::find_if(
      group, [](const Item* piece) { return piece->nextType != ItemsTypes::NONE; });
  const bool merging = special != group.end();
  for (auto piece = group.rbegin(); piece != group.rend(); ++piece) {
    // A piece that an earlier group has already set off is passed over.
    if ((*piece)->destroying) continue;
    if (merging) ShowMerging(**piece, **special);
    (*piece)->DestroyItem({.merging = merging});
  }
}

}  // namespace

Routine TurnLoop::IECascade() {
  const Board& board = LevelManager::THIS().board;

  for (bool again = true; again;) {
    co_await Seconds(kBeat);
    while (!IsAllItemsDoneGenerating()) co_await Seconds(kSpawnPoll);
    fallingLoop_ = true;
    while (!IsAllItemsFallDown()) co_await Seconds(kBeat);

    DestroyMatches();
    while (!IsAllDestoyFinished()) co_await Seconds(kBeat);

    const bool slid = DropAndRefill();
    // During the pre-win bonus the landing check passes at once, so this fixed wait is all the
    // time the pieces get.
    co_await Seconds(kDropSeconds);
    while (!IsAllItemsFallDown()) co_await Seconds(kBeat);
    fallingLoop_ = false;

    // Called ahead of the condition below, whose short circuit would skip it after a slide and
    // leave the cells paused.
    const bool wasPaused = EndFallingPausesAndUncovering();
    again = slid || wasPaused || !destroyAnyway_.empty() || HasMatch(board.State());
  }
  board.CheckItemsPositions();
  fallenAt_ = Time::Now();
}

bool TurnLoop::IsAllItemsDoneGenerating() {
  return !AnyPiece(&Item::justCreatedItem);
}

bool TurnLoop::IsAllDestoyFinished() {
  return !AnyPiece(&Item::destroying);
}

bool TurnLoop::IsAllItemsFallDown() {
  // The pre-win bonus does not wait for anything to land.
  return LevelManager::THIS().gameStatus() == GameState::PreWinAnimations ||
         !AnyPiece(&Item::falling);
}

void TurnLoop::DestroyMatches() {
  const Board& board = LevelManager::THIS().board;
  std::vector<std::vector<Item*>> combinedItems;
  for (const Combine& combine : CombineManager().GetCombine(board.State())) {
    const auto& group = combinedItems.emplace_back(board.GetItems(combine.items));
    if (combine.nextType != ItemsTypes::NONE && !group.empty()) {
      MarkSpecial(group, combine.nextType, *this);
    }
  }
  // By now each group has been looked up and marked, so no lookup meets a board that is half
  // destroyed.
  std::for_each(combinedItems.rbegin(), combinedItems.rend(), DestroyGroup);
  comboCount += static_cast<int>(combinedItems.size());

  // The list is emptied before the loop, so a piece that gets listed during these calls waits for
  // the next round and does not disturb the walk.
  for (const Ref<Item>& item : std::exchange(destroyAnyway_, {})) {
    if (item) item->DestroyItem();
  }
  // With this cleared, MarkSpecial keeps its random pick in later rounds, which the swap did not
  // make directly.
  lastDraggedItem = nullptr;
}

bool TurnLoop::DropAndRefill() {
  const LevelManager& level = LevelManager::THIS();
  FallStraight(level.board);
  level.filler->Refill();
  const bool slid = FallOrSlide(level.board);
  // The bottom row is read after the falls and the slide, so it holds the pieces that end up
  // there.
  CheckIngredient();
  for (Item* item : level.board.GetItems()) item->StartFalling();
  return slid;
}

void TurnLoop::CheckIngredient() {
  const Board& board = LevelManager::THIS().board;
  for (Item* item : board.GetItems(GetBottomRow(board.State()))) {
    if (item->IsIngredient()) destroyAnyway_.emplace_back(item);
  }
}

bool TurnLoop::EndFallingPausesAndUncovering() {
  bool wasPaused = false;
  for (const Ref<Square>& square : LevelManager::THIS().board.squaresArray) {
    // The |= evaluates its right side even once wasPaused is true, so the flag is cleared on each
    // square.
    wasPaused |= std::exchange(square->isPausedFalling, false);
    square->uncovered = false;
  }
  return wasPaused;
}

}  // namespace lunora::match3
