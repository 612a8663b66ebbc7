/*
 * Connects offers to the overlays that they share, and dresses objects for Halloween. An overlay
 * is switched through its parent, so the action that opens it also closes it.
 */
#include "meta/offers/offer_overlays.h"

#include "meta/offers/offer_item.h"
#include "meta/offers/preview_room.h"
#include "meta/themes/themeable.h"

namespace lunora::meta {
namespace {

Action Toggle(Ref<GameObject> overlay) {
  return [overlay] { overlay->SetActive(!overlay->IsActiveSelf()); };
}

}  // namespace

void OfferOverlays::Fill(OfferItem& item, const std::string& productId) const {
  // An offer without a PreviewRoom leaves the preview untouched, so a screen of such offers needs
  // none.
  if (auto* room = item.Object().GetInChildren<PreviewRoom>(Include::Inactive)) {
    room->SetPreviewImage(*preview, Toggle(preview->Object().Parent()));
  }
  item.overflowTail = overflowTail;
  item.Init(productId, *overflowContainer, Toggle(overflowContainer->Parent()));
}

void OfferOverlays::Hide() const {
  if (overflowContainer) overflowContainer->Parent()->SetActive(false);
  if (preview) preview->Object().Parent()->SetActive(false);
}

void DressForHalloween(GameObject& object) {
  // Inactive parts count too, since OfferPanel dresses its rows before showing them.
  for (Themeable* part : object.GetAllInChildren<Themeable>(Include::Inactive)) {
    part->SetTheme(Theme::Halloween);
  }
}

}  // namespace lunora::meta
