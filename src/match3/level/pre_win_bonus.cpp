/*
 * Plays the show between the last goal and the win popup as one routine: stripes for the moves
 * left, then each special, then `Win`. `Update` watches for the tap that ends it early, and it too
 * leads to `Win`. The win was recorded before `Begin`, so nothing here changes the reward.
 */
#include "match3/level/pre_win_bonus.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "match3/board/feedback.h"
#include "match3/board/item.h"
#include "match3/effects/curve.h"
#include "match3/effects/effect_manager.h"
#include "match3/level/level_manager.h"
#include "match3/specials/random_stripe.h"
#include "match3/turn/turn_loop.h"

namespace lunora::match3 {
namespace {

constexpr int kStripesInTimedLevel = 8;
const Vec2 kTrailLift{0, 0.5f};
constexpr float kGlowSeconds = 0.5f;

constexpr double kOpeningPause = 1;
constexpr double kSecondsPerStripe = 0.6;
constexpr double kPauseAfterStripes = 0.3;
constexpr double kCascadeDelay = 0.1;
constexpr double kSecondsPerSpecial = 1;
constexpr double kClosingPause = 1;
constexpr double kClosingPoll = 0.2;

std::vector<Ref<Item>> GetRandomItems(const Board& board, int count) {
  std::vector<Item*> items = board.GetPlainItems();
  // Cutting after the shuffle leaves a random choice without repeats. With more moves than plain
  // pieces, every such piece is taken.
  std::ranges::shuffle(items, Random::Generator());
  items.resize(std::min(items.size(), static_cast<std::size_t>(count)));
  // Held as `Ref` because the trails leave one by one, and a piece may be destroyed before its
  // turn.
  return {items.begin(), items.end()};
}

void SendTrail(Vec2 from, Item& to) {
  // Set first because both ways on end in `ChangeType`: at once when there is no trail to fly, or
  // when the trail lands.
  to.nextType = RandomStripe();
  GameObject* trail = EffectManager::Instance()->EnableEffect(Effect::VFX_Game_Win_Trail, from);
  if (!trail) return to.ChangeType();
  Curve& curve = *trail->Get<Curve>();
  EffectManager::Instance()->DisableEffect(trail, curve.existTime);
  // The piece may be gone by the time the trail lands, so the callback holds a `Ref` and checks it
  // again.
  curve.Init(from, to.WorldPosition(), [target = Ref(to)] {
    if (!target || target->destroying) return;
    ShowEffect(Effect::VFX_Game_Trail_Glow, target->WorldPosition(), kGlowSeconds);
    target->ChangeType();
  });
}

}  // namespace

void PreWinBonus::Begin() {
  StartRoutine(IEBonus());
}

void PreWinBonus::Update() {
  LevelManager& level = LevelManager::THIS();
  if (level.gameStatus() != GameState::PreWinAnimations) return;
  // A tap counts only once the note is showing, which is from the first move spent or the first
  // special fired.
  if (!level.tapObj->IsActiveSelf() || !Input::PointerUp()) return;
  // Stopped before `Win` is entered, or the bonus would go on firing specials behind the popup.
  StopAllRoutines();
  level.SetGameStatus(GameState::Win);
}

Routine PreWinBonus::IEBonus() {
  LevelManager& level = LevelManager::THIS();
  co_await Seconds(kOpeningPause);
  SoundBase::Play(Sound::completeMission);
  const bool spent = co_await IESpendMoves();
  // With moves left but no plain piece to turn, the show is passed over and the win follows at
  // once.
  if (spent) {
    co_await Seconds(kPauseAfterStripes);
    co_await IEFireSpecials();
    co_await Seconds(kClosingPause);
    while (!level.turn->IsSettled()) co_await Seconds(kClosingPoll);
  }
  level.SetGameStatus(GameState::Win);
}

Task<bool> PreWinBonus::IESpendMoves() {
  LevelManager& level = LevelManager::THIS();
  const bool countsMoves = level.limitType == LIMIT::MOVES;
  const int count = countsMoves ? level.Limit : kStripesInTimedLevel;
  const std::vector<Ref<Item>> items = GetRandomItems(level.board, count);
  const Vec2 spawnWinTrail =
      Camera::Main()->ScreenToWorld(level.moves->ScreenPosition()) + kTrailLift;
  for (const Ref<Item>& item : items) {
    if (countsMoves) {
      // Makes the counter run down with the trails. `moveLeft` keeps the real number; with 10
      // moves and 6 plain pieces this stops at 4.
      --level.Limit;
      level.tapObj->SetActive(true);
    }
    // A piece that has gone or become special since the choice gets no trail, though its move and
    // its pause are still spent.
    if (item && item->IsPlain()) SendTrail(spawnWinTrail, *item);
    co_await Seconds(kSecondsPerStripe);
  }
  // With no moves left the result is still true, so the specials already on the board go off.
  co_return count == 0 || !items.empty();
}

Routine PreWinBonus::IEFireSpecials() {
  LevelManager& level = LevelManager::THIS();
  // The list is fetched afresh on each pass, because one special can set off others or leave new
  // ones behind.
  while (!level.board.GetAllExtaItems().empty()) {
    level.tapObj->SetActive(true);
    level.board.GetAllExtaItems().front()->DestroyItem();
    // The loop at the end of the pass waits for this block to be lifted, so the next special does
    // not go off in the middle of a cascade.
    level.turn->SetDragBlocked(true);
    co_await Seconds(kCascadeDelay);
    level.turn->FindMatches();
    co_await Seconds(kSecondsPerSpecial);
    while (level.turn->DragBlocked()) co_await FixedStep();
  }
}

}  // namespace lunora::match3
