/*
 * Launches planes at squares that serve the level's target, and settles what happens when they
 * land. GeneratePlane marks each chosen square and hands the plane a callback wrapped by the
 * turn's Awaited. That callback is Arrive, which drops the cargo, hits the square, clears the mark
 * and looks for matches.
 */
#include "match3/specials/plane_launch.h"

#include "engine/core/random.h"
#include "engine/scene/pool.h"
#include "match3/board/board_templates.h"
#include "match3/level/level_manager.h"
#include "match3/rules/blast_areas.h"
#include "match3/rules/plane_target.h"
#include "match3/specials/blasts.h"
#include "match3/specials/plane.h"
#include "match3/turn/turn_loop.h"

namespace lunora::match3 {
namespace {

Square* GetRandomMisstionSquare(const Square& from) {
  const LevelManager& level = LevelManager::THIS();
  const GridPositions targets =
      GetMissionSquares(level.board.State(), from.pos, level.targetObject);
  return targets.empty() ? nullptr : level.board.GetSquare(Random::Pick(targets));
}

// A piece on the square takes on the cargo's type before Arrive gets to destroy it; without a
// piece the blast is set off directly. The last branch takes whatever is left as a vertical
// stripe.
void DropCargo(Square& target, ItemsTypes cargo) {
  if (target.item) {
    target.item->currentType = cargo;
  } else if (cargo == ItemsTypes::PAINTBOMB) {
    DestroyPaintBomb(target);
  } else if (cargo == ItemsTypes::HORIZONTAL_STRIPPED) {
    DestroyHorizontal(target);
  } else {
    DestroyVertical(target);
  }
}

void Arrive(Square& target, ItemsTypes cargo) {
  TurnLoop& turn = *LevelManager::THIS().turn;
  if (cargo != ItemsTypes::NONE) DropCargo(target, cargo);
  if (target.item && !target.item->IsIngredient()) {
    target.item->DestroyItem({.isPlane = true});
    ++turn.comboCount;
  } else if (!target.block.empty()) {
    target.DestroyBlock();
  }
  target.isPlaneTargeted = false;
  turn.FindMatches();
}

}  // namespace

void GeneratePlane(const Item& from, int count, ItemsTypes cargo) {
  for (int i = 0; i < count; ++i) {
    // Without a target this plane is skipped, so fewer than `count` may fly.
    const Ref<Square> target = GetRandomMisstionSquare(*from.square);
    if (!target) continue;
    target->isPlaneTargeted = true;
    Plane& plane = *Pool::Spawn<Plane>(BoardTemplates::kPlane, *from.Object().Parent());
    plane.Object().position = from.Object().position;
    // Set even without cargo, because a pooled plane may still show the last one.
    plane.cargo->sprite = cargo == ItemsTypes::NONE ? nullptr : SpecialSprite(cargo);
    plane.Init(target->Object().position,
               LevelManager::THIS().turn->Awaited([target, cargo] { Arrive(*target, cargo); }));
  }
}

void DestroyPlane(Item& from, ItemsTypes cargo) {
  const Board& board = LevelManager::THIS().board;
  // The launch reads the square and position of `from`, so it comes before the destruction. The
  // neighbours break half a second later, as the plane takes off.
  GeneratePlane(from, 1, cargo);
  from.currentType = ItemsTypes::NONE;
  from.DestroyItem();
  for (Item* side : board.GetItems(GetItemSides(board.squaresArray, from.square->pos))) {
    if (!side->IsIngredient()) side->DestroyItem({.delay = Plane::kTakeOffSeconds});
  }
}

}  // namespace lunora::match3
