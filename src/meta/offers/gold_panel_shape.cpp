/*
 * Fits the gold tab to the shape of the window. In a tall one the layout is worked out anew in
 * each Update, so it follows the tab's size and the ad card's coming or going. Back in landscape
 * the built places are restored once, after which the list's position is left alone.
 */
#include "meta/offers/gold_panel_shape.h"

#include <algorithm>

#include "engine/render/screen.h"

namespace lunora::meta {
namespace {

constexpr int kPacksPerRow = 3;
constexpr float kGap = 12;
/// Between the ad card and the packs, and around the whole.
constexpr float kAir = 50;
constexpr float kMostScale = 1.8f;

}  // namespace

void GoldPanelShape::Update() {
  // The places must be stored before StandUpright first overwrites them.
  if (!adPlace_) {
    adPlace_ = *adCard;
    listPlace_ = *list;
  }
  if (Screen::IsUpright()) {
    StandUpright();
  } else if (upright_) {
    LieFlat();
  }
}

void GoldPanelShape::StandUpright() {
  upright_ = true;
  cards->columns = kPacksPerRow;
  cards->spacing = Vec2(kGap);
  const Vec2 card = adCard->size;
  // Until a pack's card exists, the ad card's size stands in for it.
  const Vec2 pack = cards->Object().Children().empty() ? card : cards->Object().Children()[0]->size;
  // Two rows of three: packs of 258 by 660 take 798 by 1332.
  const Vec2 packs{kPacksPerRow * pack.x + (kPacksPerRow - 1) * kGap, 2 * pack.y + kGap};
  const bool withAd = adCard->IsActiveSelf();
  const float height = packs.y + (withAd ? card.y + kAir : 0);

  const Vec2 room = Object().Size() - 2 * kAir;
  const float scale = std::clamp(std::min(room.x / packs.x, room.y / height), 0.f, kMostScale);
  // The block is centred: the ad card hangs from its top edge, and the packs stand on its bottom
  // edge at -top.
  const float top = height * scale / 2;
  adCard->SetPlace(Place::At({0, top - card.y * scale / 2}, card));
  adCard->scale = Vec2(scale);
  list->SetPlace(Place::At({0, packs.y * scale / 2 - top}, packs));
  list->scale = Vec2(scale);
}

void GoldPanelShape::LieFlat() {
  upright_ = false;
  cards->columns = LayoutGroup::kOneRow;
  cards->spacing = {kGap, 0};
  adCard->SetPlace(*adPlace_);
  adCard->scale = Vec2(1);
  list->SetPlace(*listPlace_);
  list->scale = Vec2(1);
  // Without the ad card the packs take its column too.
  if (!adCard->IsActiveSelf()) list->position.x = 0;
}

}  // namespace lunora::meta
