/*
 * Takes a piece off the board, from the hit to the next search for matches. `DestroyItem` frees
 * the cell at once, and `IEDestroy` then waits for the blast to arrive, plays the wind-up, counts
 * the piece for the goals, opens the cell and fires the special. `destroying` is set throughout
 * and keeps a second hit from starting the routine again.
 */
#include "engine/input/collider.h"
#include "foundation/frame/game_statics.h"
#include "match3/board/feedback.h"
#include "match3/board/item.h"
#include "match3/effects/effect_manager.h"
#include "match3/effects/normal_tile_vfx.h"
#include "match3/level/goal_collection.h"
#include "match3/level/level_manager.h"
#include "match3/specials/blasts.h"
#include "match3/turn/turn_loop.h"

namespace lunora::match3 {
namespace {

using GameStatics::vfxWait;

constexpr float kCartSecondsPerUnit = 0.05f;

constexpr float kBurstEffectSeconds = 1;
constexpr float kBurstVfxWait = 0.3f;
constexpr float kBurstSeconds = 0.1f;

constexpr int kTimeBonusSeconds = 5;
constexpr float kTimeBonusFlight = 1;

}  // namespace

void Item::DestroyItem(const Hit& hit) {
  if (destroying) return;
  LeaveCell();
  // While this is set, `GenerateNewItems` stops at this cell in its column and no piece slides
  // into the column.
  square->isPausedFalling = true;
  StartRoutine(IEDestroy(hit));
}

void Item::SmoothDestroy() {
  LeaveCell();
  Object().Destroy();
}

void Item::Release() {
  // The flag has to go first, because `DestroyItem` ignores a piece that has it.
  destroying = false;
  LevelManager::THIS().turn->DestroyAnyway(*this);
}

void Item::LeaveCell() {
  destroying = true;
  // The cell may already belong to another piece, which must stay. `square` itself is kept, since
  // `IEDestroy` still needs it.
  if (square->item == this) square->item = nullptr;
  Object().Get<Collider>()->SetEnabled(false);
}

// Takes its own copy of the hit, as the caller's may be gone after the first wait.
Routine Item::IEDestroy(Hit hit) {
  if (hit.delay > 0) co_await Seconds(hit.delay);
  // An exploding hit sweeps from left to right at 0.05 seconds per unit, so a piece 4 units from
  // the start waits 0.2 seconds.
  const float travel = hit.exploding ? (WorldPosition().x - Hit::kCartStartX) * kCartSecondsPerUnit
                                     : hit.TravelTime(WorldPosition());
  if (travel > 0) co_await Seconds(travel);
  co_await IEWindUp(hit.isPlane);

  CollectTimeBonus();
  CheckCollectedTarget({COLOR, ingredient_}, *sprRenderer, hit.magnet);
  if (IsIngredient()) {
    square->RestartFallingPause();
  } else {
    square->DestroyBlock();
  }
  if (IsPlainColor(COLOR) && !hit.magnet && !hit.merging) co_await IEBurst(hit.exploding);
  co_await FixedStep();

  // Runs while the piece still has its type and position. The successor comes after the blast, and
  // the search for matches comes last, when both are in place.
  FireSpecial(*this);
  if (nextType != ItemsTypes::NONE) LeaveSuccessor();
  EffectManager::Instance()->DisableEffect(specialTileVFX_.Get());
  Object().Destroy();
  LevelManager::THIS().turn->FindMatches();
}

Routine Item::IEWindUp(bool isPlane) {
  TurnLoop& turn = *LevelManager::THIS().turn;
  if (IsRocket(currentType)) {
    const bool horizontal = currentType == ItemsTypes::HORIZONTAL_STRIPPED;
    StrippedShow(WorldPosition(), horizontal);
    // A rocket hit by a plane shows its stripes but fires without the wait.
    if (isPlane) co_return;
    anim->SetTrigger("destroy");
    co_await Seconds(horizontal ? vfxWait * 0.5f : vfxWait);
  } else if (currentType == ItemsTypes::PAINTBOMB) {
    ShowBombEffect(WorldPosition());
    sprRenderer->SetEnabled(false);
    turn.WaitForVFX(vfxWait);
    co_await Seconds(vfxWait);
  } else if (currentType == ItemsTypes::PLANE) {
    anim->SetTrigger("charge");
    co_await Seconds(vfxWait);
  }
}

Routine Item::IEBurst(bool exploding) {
  PlayWithPulse(Sound::normal);
  anim->SetTrigger("destroy");
  // The colour number doubles as the effect's number, so the plain colours and their effects must
  // keep the same order.
  if (auto* burst = ShowEffect(static_cast<Effect>(COLOR), WorldPosition(), kBurstEffectSeconds)) {
    burst->Get<NormalTileVFX>()->Setup(exploding);
  }
  LevelManager::THIS().turn->WaitForVFX(kBurstVfxWait);
  co_await Seconds(kBurstSeconds);
}

void Item::CollectTimeBonus() {
  if (!timeBonus_) return;
  // The tag leaves the piece, which is destroyed well before the one-second flight ends and would
  // take the tag with it.
  timeBonus_->SetParentInPlace(*Object().Parent());
  timeBonus_->Get<Animator>()->Play("5secfly");
  timeBonus_->Destroy(kTimeBonusFlight);
  LevelManager& level = LevelManager::THIS();
  if (level.IsPlaying()) level.AddToLimit(kTimeBonusSeconds);
}

void Item::LeaveSuccessor() {
  Item& successor = *square->GenItem(true);
  // Must be set before `ChangeType`, which returns at once without it. The colour is passed on so
  // that it ends up in `prevColor` when it is a plain one.
  successor.nextType = nextType;
  successor.SetColor(COLOR);
  successor.ChangeType();
}

}  // namespace lunora::match3
