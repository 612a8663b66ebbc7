#include "match3/turn/board_filler.h"

#include "engine/core/random.h"
#include "foundation/player/user_data_manager.h"
#include "match3/board/falling.h"
#include "match3/board/item.h"
#include "match3/board/shuffle_item.h"
#include "match3/effects/effect_manager.h"
#include "match3/effects/sound_base.h"
#include "match3/level/level_events.h"
#include "match3/level/level_manager.h"
#include "match3/level/level_records.h"
#include "match3/rules/move_search.h"
#include "match3/rules/run_search.h"
#include "match3/specials/random_stripe.h"
#include "match3/turn/turn_loop.h"

namespace lunora::match3 {
namespace {

constexpr float kShuffleStepSeconds = 1;
constexpr int kCleanUpRounds = 100;
constexpr int kDealsForAMove = 1000;

/// The runs and squares that are made of `pieces` alone.
std::vector<GridPositions> MatchesAmong(const Board& board, const std::vector<Ref<Item>>& pieces) {
  BoardState state(board.squaresArray);
  for (const Ref<Item>& piece : pieces) {
    if (piece && piece->IsPlain()) state[piece->square->pos].piece = PieceState{piece->COLOR};
  }
  std::vector<GridPositions> groups = GetMatches(state);
  std::ranges::move(GetSquareMatches(state), std::back_inserter(groups));
  return groups;
}

/// Recolours `pieces` until they make no match among themselves.
void RegenMatches(const std::vector<Ref<Item>>& pieces) {
  const Board& board = LevelManager::THIS().board;
  for (int round = 0; round < kCleanUpRounds; ++round) {
    const std::vector<GridPositions> groups = MatchesAmong(board, pieces);
    if (groups.empty()) return;
    for (const GridPositions& group : groups) {
      int place = 0;
      for (Item* item : board.GetItems(group)) item->GenColor(item->COLOR + place++);
    }
  }
  // With two colours chance may never get there. A chequer always does, and is full of moves.
  for (const Ref<Item>& piece : pieces) {
    if (!piece || !piece->IsPlain()) continue;
    piece->SetColor((piece->square->pos.col + piece->square->pos.row) % 2);
  }
}

/// Deals `pieces` again until there is a move. On a cramped board, one reshuffle after another
/// would otherwise end without one.
void DealAMove(const std::vector<Ref<Item>>& pieces) {
  const LevelManager& level = LevelManager::THIS();
  if (!HasRoomForMove(level.board.State())) return;
  for (int deal = 0; deal < kDealsForAMove && !FindBestMove(level.board.State()); ++deal) {
    for (const Ref<Item>& piece : pieces) {
      if (piece && piece->IsPlain()) piece->SetColor(Random::Range(0, level.colorLimit));
    }
    RegenMatches(pieces);
  }
}

/// Takes the plain pieces off the board, and sends a picture of each to the middle.
std::vector<Ref<ShuffleItem>> DestroyItems(const Board& board) {
  std::vector<Ref<ShuffleItem>> images;
  for (Item* item : board.GetPlainItems()) {
    if (GameObject* image = EffectManager::Instance()->EnableEffect(Effect::VFX_Game_Shuffle_Item,
                                                                    item->WorldPosition())) {
      images.emplace_back(image->Get<ShuffleItem>())->Init(item->sprRenderer->sprite, Vec2(0));
    }
    item->SmoothDestroy();
  }
  return images;
}

}  // namespace

void BoardFiller::ReGenLevel() {
  LevelManager& level = LevelManager::THIS();
  level.turn->SetDragBlocked(true);
  const bool reshuffle = level.gameStatus() == GameState::RegenLevel;
  const Images images = reshuffle ? DestroyItems(level.board) : Images();
  Service<LevelEvents>().OnLevelLoaded();
  level.turn->WaitFor(StartRoutine(IEFill(reshuffle, images)));
  Service<LevelEvents>().OnLevelLoaded();
}

void BoardFiller::Refill() {
  StartRoutine(IERefill(GenerateNewItems(LevelManager::THIS().board, true)));
}

void BoardFiller::NoMatches() {
  LevelManager& level = LevelManager::THIS();
  if (!level.IsPlaying() || !level.turn->IsSettled()) return;
  if (const BoardState board = level.board.State(); !HasRoomForMove(board)) {
    if (CanFireSpecial(board)) return;
    // No reshuffle can help, no move would ever run the limit out, and more moves are of no use.
    UserDataManager::Instance()->canBuyMoves = false;
    return level.SetGameStatus(GameState::GameOver);
  }
  SoundBase::Play(Sound::noMatchPossible);
  level.SetGameStatus(GameState::RegenLevel);
  level.turn->After(kShuffleStepSeconds, [this] { ReGenLevel(); });
}

Routine BoardFiller::IEFill(bool reshuffle, Images images) {
  LevelManager& level = LevelManager::THIS();
  const Pieces fresh = GenerateNewItems(level.board, false);
  for (const Ref<Item>& piece : fresh) piece->Object().opacity = reshuffle ? 0 : 1;
  // The pieces choose their colours when they start.
  co_await FixedStep();
  RegenMatches(fresh);
  DealAMove(fresh);
  co_await FixedStep();
  if (reshuffle) {
    co_await IEDealOut(fresh, images);
    level.SetGameStatus(GameState::Playing);
  }
  level.turn->SetDragBlocked(false);
  PlaceBonuses();
}

Routine BoardFiller::IERefill(Pieces fresh) {
  co_await FixedStep();
  if (!fresh.empty()) RegenMatches(fresh);
  PlaceBonuses();
}

Routine BoardFiller::IEDealOut(Pieces fresh, Images images) {
  SoundBase::Play(Sound::shuffleEnd);
  co_await Seconds(kShuffleStepSeconds);
  for (std::size_t i = 0; i < std::min(fresh.size(), images.size()); ++i) {
    if (fresh[i]) images[i]->Init(fresh[i]->sprRenderer->sprite, fresh[i]->WorldPosition());
  }
  co_await Seconds(kShuffleStepSeconds);
  for (const Ref<Item>& piece : fresh) {
    if (piece) piece->Object().opacity = 1;
  }
  for (const auto& image : images) EffectManager::Instance()->DisableEffect(&image->Object());
}

void BoardFiller::PlaceBonuses() {
  if (bonusData.empty()) return;
  std::vector<Item*> candidates = LevelManager::THIS().board.GetPlainItems();
  if (candidates.size() <= bonusData.size()) return;
  for (UserBonusData& bonus : std::exchange(bonusData, {})) {
    Item* item = Random::Pick(candidates);
    std::erase(candidates, item);
    item->nextType = IsRocket(bonus.type) ? RandomStripe() : bonus.type;
    item->ChangeType();
    bonus.isUsed = false;
    UserDataManager::Instance()->UpdateBonusData(bonus);
  }
  // They are on the board, and a save that still held them unspent would give them back.
  SaveSpend();
}

}  // namespace lunora::match3
