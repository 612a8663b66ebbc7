/*
 * Carries out the blasts of stripes and bombs on the live board. Each blast works out its cells,
 * destroys the pieces there except ingredients, and then hits the obstacles in its area. Blasts
 * that start from an item act at once, while those that start from a cell show their effect and
 * clear after a wait booked with the turn loop. FireSpecial picks the blast that suits an item's
 * type.
 */
#include "match3/specials/blasts.h"

#include "foundation/frame/game_statics.h"
#include "match3/board/feedback.h"
#include "match3/level/level_manager.h"
#include "match3/rules/blast_areas.h"
#include "match3/specials/plane_launch.h"
#include "match3/specials/rainbow.h"
#include "match3/turn/turn_loop.h"

namespace lunora::match3 {
namespace {

using GameStatics::vfxWait;

constexpr float kEffectSeconds = 1.5f;
/// How hard a bomb pushes each ring of cells beyond its reach, from the inside out.
constexpr std::array kPushPowers{2.f, 1.f};

const Grid<Ref<Square>>& Squares() {
  return LevelManager::THIS().board.squaresArray;
}

TurnLoop& Turn() {
  return *LevelManager::THIS().turn;
}

void HitObstacles(const GridPositions& area, const Hit& hit = {}) {
  // Each position must have a square, as the result of the lookup is used unchecked.
  for (const GridPos pos : area) Squares()[pos]->HitObstacle(hit);
}

void Clear(const GridPositions& area, const Hit& hit = {}) {
  for (Item* item : LevelManager::THIS().board.GetItems(area)) {
    if (!item->IsIngredient()) item->DestroyItem(hit);
  }
  // Obstacles are hit over the whole area, including cells whose ingredient was spared above.
  HitObstacles(area, hit);
}

void ClearLine(const GridPositions& line, const Hit& hit) {
  ++Turn().comboCount;
  SoundBase::Play(Sound::strippedExplosion);
  Clear(line, hit);
}

void ClearLineFromCell(const Square& from, bool horizontal, GridPositions line) {
  SoundBase::Play(Sound::strippedExplosion);
  StrippedShow(from.Object().WorldPosition(), horizontal);
  // The cells are fixed now and kept by value, but the pieces are looked up only after the wait.
  // Whatever stands in the line by then is cleared.
  Turn().After(vfxWait, [line = std::move(line)] { Clear(line); });
}

/// A bomb's blast over `pieces`, whose obstacles and shock wave go by `reach`.
void Explode(const Square& centre, const GridPositions& pieces, int reach) {
  int ring = reach;
  for (const float power : kPushPowers) {
    // The ring is raised before it is used, so the push begins just outside the blast: a reach of
    // 1 pushes ring 2 with power 2 and ring 3 with power 1.
    for (const GridPos pos : GetSquareSurroundBomb(Squares(), centre.pos, ++ring)) {
      Squares()[pos]->Push(centre.Object().position, power);
    }
  }
  for (Item* item : LevelManager::THIS().board.GetItems(pieces)) {
    if (item->IsIngredient()) continue;
    // Specials go off at once, and other pieces follow half a vfxWait later.
    item->DestroyItem({.delay = IsSpecial(item->currentType) ? 0 : vfxWait * 0.5f});
  }
  // Goes by reach and not by the list of pieces, since the two areas can differ for a double bomb.
  HitObstacles(GetSquaresAround(Squares(), centre.pos, reach));
}

}  // namespace

void FireSpecial(Item& item) {
  switch (item.currentType) {
    case ItemsTypes::HORIZONTAL_STRIPPED:
      return DestroyHorizontal(item);
    case ItemsTypes::VERTICAL_STRIPPED:
      return DestroyVertical(item);
    case ItemsTypes::PAINTBOMB:
      return DestroyPaintBomb(item);
    case ItemsTypes::RAINBOW:
      return FireLoneRainbow(item);
    case ItemsTypes::PLANE:
      DestroyPlane(item);
      return Turn().WaitForVFX(vfxWait * 2);
    default:
      return;
  }
}

void StrippedShow(Vec2 at, bool horizontal) {
  // The effect may be missing; the wait below is booked even so, which keeps the turn's timing the
  // same.
  if (GameObject* line = ShowEffect(Effect::VFX_Game_Roller, at, kEffectSeconds)) {
    line->rotation = horizontal ? 90 : 0;
  }
  Turn().WaitForVFX(vfxWait * 3);
}

void ShowBombEffect(Vec2 at) {
  ShowEffect(Effect::VFX_Game_Bomb, at, kEffectSeconds);
}

void DestroyHorizontal(const Item& from, bool cart) {
  ClearLine(GetRow(Squares(), from.square->pos.row),
            {.explodePos = from.WorldPosition(), .exploding = cart});
}

void DestroyVertical(const Item& from, Ref<GameObject> magnet) {
  ClearLine(GetColumn(Squares(), from.square->pos.col),
            {.explodePos = from.WorldPosition(), .magnet = magnet});
}

void DestroyPaintBomb(const Item& bomb) {
  ++Turn().comboCount;
  Explode(*bomb.square, GetSquaresAround(Squares(), bomb.square->pos, kBombReach), kBombReach);
  PlayWithPulse(Sound::bombExplode);
}

void DestroyDoublePaintBomb(const Square& centre) {
  const BoardState board = LevelManager::THIS().board.State();
  // The pieces come from the double bomb's own area, while obstacles and the push go by twice the
  // normal reach. Combo count and sound are left to the caller.
  Explode(centre, GetDoubleBombArea(board, centre.pos), 2 * kBombReach);
}

void DestroyHorizontal(const Square& from) {
  ClearLineFromCell(from, true, GetRow(Squares(), from.pos.row));
}

void DestroyVertical(const Square& from) {
  ClearLineFromCell(from, false, GetColumn(Squares(), from.pos.col));
}

void DestroyPaintBomb(const Square& centre) {
  ShowBombEffect(centre.Object().WorldPosition());
  // Only the position is kept for the delayed blast, so it does not hold on to the reference to
  // the square.
  Turn().After(vfxWait, [pos = centre.pos] {
    Clear(GetSquaresAround(Squares(), pos, kBombReach));
    PlayWithPulse(Sound::bombExplode);
  });
}

}  // namespace lunora::match3
