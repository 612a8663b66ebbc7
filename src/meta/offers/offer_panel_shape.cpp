#include "meta/offers/offer_panel_shape.h"

#include <algorithm>

#include "engine/render/screen.h"

namespace lunora::meta {
namespace {

/// On each side of the list.
constexpr float kAir = 50;
constexpr float kMostScale = 1.7f;

}  // namespace

void OfferPanelShape::Update() {
  if (!listPlace_) listPlace_ = *list;
  const Vec2 tab = Object().Size();
  const float scale =
      Screen::IsUpright() ? std::clamp((tab.x - 2 * kAir) / uprightWidth, 1.f, kMostScale) : 1;
  if (scale == 1) {
    list->SetPlace(*listPlace_);
  } else {
    list->SetPlace(Place::At({0, 0}, {uprightWidth, tab.y / scale}));
  }
  list->scale = Vec2(scale);
  // An overlay finds its place in its own rectangle, which covers the tab.
  for (const Ref<GameObject>& overlay : overlays) {
    overlay->SetPlace(scale == 1 ? Place::Fill() : Place::At({0, 0}, tab / scale));
    overlay->scale = Vec2(scale);
  }
}

}  // namespace lunora::meta
