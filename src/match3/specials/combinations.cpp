/*
 * Plays out the swap of two specials. FireCombination offers the pair to one check after another,
 * and each check returns at once unless the pair is its own. A check that matches defuses both
 * pieces before it starts any blast, launch or delayed step. Blasts and planes are then left to
 * their own modules, and later steps are booked with the turn loop.
 */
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

/// The other of the two pieces, if one of them is a `kind`.
Item* PairedWith(ItemsTypes kind, Item& dragged, Item& partner) {
  // If both pieces are of this kind, the partner is returned. The callers therefore test its type
  // as well, which turns away pairs such as two bombs or two planes.
  if (dragged.currentType == kind) return &partner;
  return partner.currentType == kind ? &dragged : nullptr;
}

bool AreBoth(ItemsTypes kind, const Item& dragged, const Item& partner) {
  return dragged.currentType == kind && partner.currentType == kind;
}

/// Every combination begins with this, so that no second one acts.
void DefuseBoth(Item& dragged, Item& partner) {
  dragged.Defuse();
  partner.Defuse();
}

// Takes Refs by value because the routine outlives the call: plain references could dangle across
// the wait.
Routine CheckStripeAndStripe(Ref<Item> dragged, Ref<Item> partner) {
  if (!IsRocket(dragged->currentType) || !IsRocket(partner->currentType)) co_return;
  DefuseBoth(*dragged, *partner);
  StrippedShow(dragged->WorldPosition(), true);
  StrippedShow(dragged->WorldPosition(), false);
  partner->sprRenderer->SetEnabled(false);
  dragged->anim->SetTrigger("destroy");
  co_await Seconds(vfxWait * 0.5f);
  // The dragged piece may be gone after the wait, and both lines start from it.
  if (!dragged) co_return;
  DestroyHorizontal(*dragged);
  DestroyVertical(*dragged);
  SoundBase::Play(Sound::mergeSameSpecialTile);
}

/// Three columns and three rows; the stripe's own direction goes first.
void CheckPaintBombAndRoller(Item& dragged, Item& partner) {
  const Item* stripe = PairedWith(ItemsTypes::PAINTBOMB, dragged, partner);
  if (!stripe || !IsRocket(stripe->currentType)) return;
  const bool vertical = stripe->currentType == ItemsTypes::VERTICAL_STRIPPED;
  // The dragged piece takes on the stripe's look, whichever of the two it was. The type is read
  // here, before both are defused.
  dragged.sprRenderer->sprite = SpecialSprite(stripe->currentType);
  DefuseBoth(dragged, partner);
  EffectManager::Instance()->EnableRollerExpand(vertical, dragged.WorldPosition(), true,
                                                kRollerSeconds);

  LevelManager& level = LevelManager::THIS();
  const GridPos centre = dragged.square->pos;
  for (const GridPos pos : GetSquaresAround(level.board.squaresArray, centre, 1)) {
    const Ref<Square> square = level.board.squaresArray[pos];
    // Cells in the centre's row each clear their column, and cells in its column each clear their
    // row, so the centre does both. For a vertical stripe, the columns start after one vfxWait and
    // the rows after two. Each line then adds its own wind-up of one vfxWait, so they clear after
    // two and three.
    if (pos.row == centre.row) {
      level.turn->After(vertical ? vfxWait : 2 * vfxWait, [square] { DestroyVertical(*square); });
    }
    if (pos.col == centre.col) {
      level.turn->After(vertical ? 2 * vfxWait : vfxWait, [square] { DestroyHorizontal(*square); });
    }
  }
  // Books time for the roller effect as well as the delayed lines.
  level.turn->WaitForVFX(kRollerVfxWait);
  PlayWithPulse(Sound::mergeBombRocket);
}

void CheckPaintBombAndPaintBomb(Item& dragged, Item& partner) {
  if (!AreBoth(ItemsTypes::PAINTBOMB, dragged, partner)) return;
  DefuseBoth(dragged, partner);
  for (Item* bomb : {&dragged, &partner}) {
    ShowBombEffect(bomb->WorldPosition());
    bomb->sprRenderer->SetEnabled(false);
  }
  PlayWithPulse(Sound::mergeSameSpecialTile);
  // Keeps the cell instead of the piece, so the blast does not depend on the dragged bomb still
  // being there.
  LevelManager::THIS().turn->After(vfxWait, [centre = dragged.square] {
    DestroyDoublePaintBomb(*centre);
    SoundBase::Play(Sound::bombExplode);
  });
}

/// The plane takes the bomb along, and sets it off where it lands.
void CheckPaintBombAndPlane(Item& dragged, Item& partner) {
  const Item* bomb = PairedWith(ItemsTypes::PLANE, dragged, partner);
  if (!bomb || bomb->currentType != ItemsTypes::PAINTBOMB) return;
  DefuseBoth(dragged, partner);
  partner.DestroyItem();
  // The dragged piece is the one that takes off, even if it was the bomb, so the flight starts
  // from the cell the player dragged to.
  DestroyPlane(dragged, ItemsTypes::PAINTBOMB);
  SoundBase::Play(Sound::mergePlaneBomb);
}

/// The same with a stripe.
void CheckStripeAndPlane(Item& dragged, Item& partner) {
  Item* stripe = PairedWith(ItemsTypes::PLANE, dragged, partner);
  if (!stripe || !IsRocket(stripe->currentType)) return;
  // The type is saved before the stripe is defused and destroyed, because the plane needs it
  // afterwards as its cargo.
  const ItemsTypes cargo = stripe->currentType;
  DefuseBoth(dragged, partner);
  stripe->DestroyItem();
  DestroyPlane(dragged, cargo);
  SoundBase::Play(Sound::mergePlaneRocket);
}

/// Three planes in all.
void CheckPlaneAndPlane(Item& dragged, Item& partner) {
  if (!AreBoth(ItemsTypes::PLANE, dragged, partner)) return;
  DefuseBoth(dragged, partner);
  // Two extra planes are made here and the dragged one flies too, which gives 2 + 1 = 3. The
  // partner is destroyed without a launch of its own.
  GeneratePlane(dragged, 2);
  partner.DestroyItem();
  DestroyPlane(dragged);
  SoundBase::Play(Sound::mergeSameSpecialTile);
}

}  // namespace

Routine FireCombination(Ref<Item> dragged, Ref<Item> partner) {
  // Both pieces must exist at this point. The rainbow check is made in both orders, as either
  // piece may be the rainbow.
  CheckRainbow(*dragged, *partner);
  CheckRainbow(*partner, *dragged);
  CheckPaintBombAndRoller(*dragged, *partner);
  CheckPaintBombAndPaintBomb(*dragged, *partner);
  CheckPaintBombAndPlane(*dragged, *partner);
  CheckStripeAndPlane(*dragged, *partner);
  CheckPlaneAndPlane(*dragged, *partner);
  // Two stripes are the one pair handled by a routine, so this is the only check that the caller
  // waits for.
  co_await CheckStripeAndStripe(dragged, partner);
}

}  // namespace lunora::match3
