#pragma once

#include <string>

#include "engine/ui/image.h"

namespace lunora::meta {

class OfferItem;

/// What can open over the offers of a screen: the list of rewards that did not fit, and the large
/// picture of a room. Each is shown and hidden with its parent.
struct OfferOverlays {
  Ref<GameObject> overflowContainer;
  /// Hangs from the list's lower edge, so that it points at the slot that opened it.
  Ref<GameObject> overflowTail;
  Ref<Image> preview;

  /// Fills `item` with a product, and lets it open these overlays.
  void Fill(OfferItem& item, const std::string& productId) const;
  void Hide() const;
};

/// Gives everything on and below `object` its Halloween look.
void DressForHalloween(GameObject& object);

}  // namespace lunora::meta
