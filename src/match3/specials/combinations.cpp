#include "match3/specials/combinations.h"

#include "foundation/frame/game_statics.h"
#include "match3/board/board_templates.h"
#include "match3/board/feedback.h"
#include "match3/effects/effect_manager.h"
#include "match3/level/level_manager.h"
#include "match3/rules/blast_areas.h"
#include "match3/specials/blasts.h"
#include "match3/specials/plane_launch.h"
#include "match3/specials/rainbow.h"
#include "match3/turn/turn_loop.h"

namespace lunora::match3 {
namespace {

using GameStatics::vfxWait;

constexpr float kRollerSeconds = 1;
constexpr float kRollerVfxWait = 1.5f;

Routine FireTwoStripes(Ref<Item> dragged, Ref<Item> partner) {
  StrippedShow(dragged->WorldPosition(), true);
  StrippedShow(dragged->WorldPosition(), false);
  partner->sprRenderer->SetEnabled(false);
  dragged->anim->SetTrigger("destroy");
  co_await Seconds(vfxWait * 0.5f);
  if (!dragged) co_return;
  DestroyHorizontal(*dragged);
  DestroyVertical(*dragged);
  SoundBase::Play(Sound::mergeSameSpecialTile);
}

/// Three columns and three rows; the stripe's own direction goes first.
void FirePaintBombAndRoller(Item& dragged, ItemsTypes stripe) {
  LevelManager& level = LevelManager::THIS();
  const bool vertical = stripe == ItemsTypes::VERTICAL_STRIPPED;
  dragged.sprRenderer->sprite = SpecialSprite(stripe);
  EffectManager::Instance()->EnableRollerExpand(vertical, dragged.WorldPosition(), true,
                                                kRollerSeconds);
  const GridPos centre = dragged.square->pos;
  for (const GridPos pos : GetSquaresAround(level.board.squaresArray, centre, 1)) {
    const Ref<Square> square = level.board.squaresArray[pos];
    if (pos.row == centre.row) {
      level.turn->After(vertical ? vfxWait : 2 * vfxWait, [square] { DestroyVertical(*square); });
    }
    if (pos.col == centre.col) {
      level.turn->After(vertical ? 2 * vfxWait : vfxWait, [square] { DestroyHorizontal(*square); });
    }
  }
  level.turn->WaitForVFX(kRollerVfxWait);
  PlayWithPulse(Sound::mergeBombRocket);
}

void FireTwoPaintBombs(Item& dragged, Item& partner) {
  for (Item* bomb : {&dragged, &partner}) {
    ShowBombEffect(bomb->WorldPosition());
    bomb->sprRenderer->SetEnabled(false);
  }
  PlayWithPulse(Sound::mergeSameSpecialTile);
  LevelManager::THIS().turn->After(vfxWait, [centre = dragged.square] {
    DestroyDoublePaintBomb(*centre);
    SoundBase::Play(Sound::bombExplode);
  });
}

void FireTwoPlanes(Item& dragged, Item& partner) {
  GeneratePlane(dragged, 2);
  partner.DestroyItem();
  DestroyPlane(dragged);
  SoundBase::Play(Sound::mergeSameSpecialTile);
}

/// The plane takes the other special along, and sets it off where it lands.
void FirePlaneWithCargo(Item& dragged, Item& spent, ItemsTypes cargo) {
  spent.DestroyItem();
  DestroyPlane(dragged, cargo);
  SoundBase::Play(IsRocket(cargo) ? Sound::mergePlaneRocket : Sound::mergePlaneBomb);
}

}  // namespace

Routine FireCombination(Ref<Item> dragged, Ref<Item> partner) {
  CheckRainbow(*dragged, *partner);
  CheckRainbow(*partner, *dragged);
  const ItemsTypes draggedKind = dragged->currentType;
  if (!FiresOnTap(draggedKind) || !FiresOnTap(partner->currentType)) co_return;

  // `ItemsTypes` runs stripes, bomb, plane.
  const ItemsTypes lesser = std::min(draggedKind, partner->currentType);
  const ItemsTypes greater = std::max(draggedKind, partner->currentType);
  dragged->Defuse();
  partner->Defuse();
  if (IsRocket(greater)) {
    co_await FireTwoStripes(dragged, partner);
  } else if (greater == ItemsTypes::PAINTBOMB && IsRocket(lesser)) {
    FirePaintBombAndRoller(*dragged, lesser);
  } else if (greater == ItemsTypes::PAINTBOMB) {
    FireTwoPaintBombs(*dragged, *partner);
  } else if (lesser == ItemsTypes::PLANE) {
    FireTwoPlanes(*dragged, *partner);
  } else {
    FirePlaneWithCargo(*dragged, IsRocket(draggedKind) ? *dragged : *partner, lesser);
  }
}

}  // namespace lunora::match3
