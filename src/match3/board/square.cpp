/*
 * Runs a single cell: it stacks layers, makes pieces, takes hits and sways its piece. A hit goes
 * through DestroyBlock into a routine that the turn waits for, which lets a blast travel, strikes
 * obstacles next door, breaks one layer and then pauses falling into the cell. The cell's type
 * follows the top of the layer stack, so the two must change together.
 */
#include "match3/board/square.h"

#include "engine/scene/templates.h"
#include "foundation/frame/game_statics.h"
#include "match3/board/board_templates.h"
#include "match3/board/feedback.h"
#include "match3/board/item.h"
#include "match3/board/layer_view.h"
#include "match3/level/goal_collection.h"
#include "match3/level/level_manager.h"
#include "match3/turn/turn_loop.h"

namespace lunora::match3 {
namespace {

constexpr float kBlastSecondsPerUnit = 0.1f;
constexpr float kSpawnHeight = 3;

constexpr float kPushDelay = GameStatics::vfxWait * 0.5f;
constexpr float kPushPerPower = 0.2f;
constexpr int kPushSteps = 10;
constexpr float kPushStepSeconds = 0.03f;

}  // namespace

float Hit::TravelTime(Vec2 at) const {
  // A thing 3 units from the origin is struck after 0.3 s. A magnet's hit lands at once, even if
  // it has an origin.
  return explodePos && !magnet ? glm::distance(at, *explodePos) * kBlastSecondsPerUnit : 0;
}

void Square::AddLayer(SquareTypes kind) {
  // An obstacle leaves no room for a piece, so the one standing here goes before the layer is
  // laid.
  if (IsObstacle(kind) && item) item->SmoothDestroy();
  block.emplace_back(BuildLayer(Object(), kind));
  // The upper of two layers differs only in its look. As a plain block it counts towards the block
  // target when it breaks.
  type = kind == SquareTypes::DOUBLEBLOCK ? SquareTypes::BLOCK : kind;
}

Item* Square::GenItem(bool falling) {
  if (IsNone()) return nullptr;
  // The piece becomes a sibling of the cell, not its child, so both positions are in the same
  // space and the piece can move on to other cells.
  Item& made = *Instantiate<Item>(BoardTemplates::kItem, *Object().Parent());
  made.square = this;
  made.justCreatedItem = falling;
  made.Object().position = Object().position + Vec2(0, falling ? kSpawnHeight : 0);
  // It starts in the open, often above the frame, and so fades in on its way down.
  if (falling) made.Object().opacity = 0;
  item = made;
  LevelManager::THIS().board.AddPiece(made);
  return &made;
}

void Square::DestroyBlock(const Hit& hit) {
  if (type == SquareTypes::UNDESTROYABLE) return;
  LevelManager::THIS().turn->WaitFor(StartRoutine(IEDamage(hit)));
}

// The hit is taken by value because it is marked here, and the caller's copy must stay unmarked.
void Square::HitObstacle(Hit hit) {
  if (!TakesObstacleHits()) return;
  hit.atObstacle = true;
  DestroyBlock(hit);
}

Routine Square::IEDamage(Hit hit) {
  if (const float travel = hit.TravelTime(Object().WorldPosition()); travel > 0) {
    co_await Seconds(travel);
  }
  // Judged after the travel time, by what the cell holds then. Only a hit on a cell without a
  // destroyable obstacle reaches the neighbours, and theirs are marked as obstacle hits, so the
  // damage goes one cell far and no chain starts.
  if (!hit.atObstacle && !IsHaveDestroybleObstacle()) {
    const Grid<Ref<Square>>& squares = LevelManager::THIS().board.squaresArray;
    for (const GridPos side : squares.GetAllNeighbors(pos)) squares[side]->HitObstacle();
  }
  if (!block.empty()) BreakTopLayer(hit.magnet);
  RestartFallingPause();
}

void Square::BreakTopLayer(Ref<GameObject> magnet) {
  LevelManager& level = LevelManager::THIS();
  GameObject& layer = *block.back();
  // One layer goes per call. With a crate over two blocks, the first call breaks the crate and
  // leaves BLOCK, the second leaves BLOCK again, and the third leaves EMPTY.
  if (type == SquareTypes::BLOCK) {
    CheckCollectedTarget({.isBlockLayer = true}, *layer.Get<SpriteRenderer>(), magnet);
    --level.TargetBlocks;
  } else {
    if (type == SquareTypes::THRIVING) level.turn->thrivingBlockDestroyed = true;
    PlayWithPulse(Sound::woodBlockDestroy);
  }
  if (IsHaveDestroybleObstacle()) {
    // The other hits of the same round were meant for the obstacle just as much as this one.
    uncovered = true;
    // A far blast may open the cell after the last piece it hit has fallen.
    level.turn->KeepFalling();
  }
  // The type still names the broken layer here, and picks its debris and its exit. It may change
  // only afterwards.
  BreakLayer(layer, type);
  block.pop_back();
  type = block.empty() ? SquareTypes::EMPTY : SquareTypes::BLOCK;
}

void Square::RestartFallingPause() {
  // Outside the falling loop this lifts the pause instead of setting it.
  isPausedFalling = LevelManager::THIS().turn->InFallingLoop();
}

void Square::Push(Vec2 centre, float power) {
  // A push that arrives while another is under way is dropped, so that two routines don't fight
  // over the position.
  if (!push_.IsRunning()) push_ = StartRoutine(IEPush(centre, power));
}

Routine Square::IEPush(Vec2 centre, float power) {
  co_await Seconds(kPushDelay);
  const Ref<Item> pushed = item;
  if (!pushed) co_return;
  pushed->isPushed = true;
  // Measured from the cell and not from the piece, so the sway ends exactly on the cell's centre.
  const Vec2 start = Object().position;
  const Vec2 end = start + Direction(AngleOf(start - centre)) * power * kPushPerPower;
  for (int step = 1; step <= 2 * kPushSteps; ++step) {
    // The piece may be destroyed, start to fall or change cells between steps. From then on its
    // position is no longer this routine's to set.
    if (!pushed || pushed->falling || pushed->square != this) co_return;
    // Counts up to 10 and back to 0: step 7 and step 13 both give 7, which is 70% of the way out,
    // and step 20 puts the piece back.
    const int stepsOut = std::min(step, 2 * kPushSteps - step);
    pushed->Object().position = Lerp(start, end, static_cast<float>(stepsOut) / kPushSteps);
    co_await Seconds(kPushStepSeconds);
  }
}

}  // namespace lunora::match3
