#pragma once

#include <string>

#include "meta/offers/offer_overlays.h"
#include "meta/themes/themeable.h"
#include "online/store/iap_item.h"

// The pieces that the gold tab, the offer tab and the offer popup are laid out from.
namespace lunora::meta {

online::IAPItem& AddBuyButton(GameObject& parent, std::string name, const Place& place);

/// Gives `item` its row of slots, 540 wide, around `centre`.
void AddRewardSlots(OfferItem& item, Vec2 centre);

/// The haunted room's picture, hidden until Halloween, which a tap enlarges.
void AddRoomPicture(GameObject& parent, const Place& place);

OfferOverlays AddOfferOverlays(GameObject& parent);

/// Says what `object` does at Halloween: a `ThemeableComponent`'s id.
Themeable& AtHalloween(GameObject& object, std::string id);

}  // namespace lunora::meta
