#include "meta/offers/offer_panel_shape.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/ui/scroll_view.h"

namespace lunora::meta {
namespace {

/// On each side of the list.
constexpr float kAir = 50;
constexpr float kMostScale = 1.7f;

}  // namespace

void OfferRowShape::Stand(bool upright) {
  Object().size = upright ? uprightSize : flatSize;
  for (const Part& part : parts) part.object->SetPlace(upright ? part.upright : part.flat);
}

void OfferPanelShape::Update() {
  if (!listPlace_) listPlace_ = *list;
  Stand(Screen::Aspect() < 1);
}

void OfferPanelShape::Stand(bool upright) {
  const GameObject& content = *list->Get<ScrollView>()->content;
  float width = 0;
  for (GameObject* row : content.Children()) {
    if (auto* shape = row->Get<OfferRowShape>()) {
      shape->Stand(upright);
      width = std::max(width, shape->uprightSize.x);
    }
  }
  const Vec2 tab = Object().Size();
  const float scale =
      upright && width > 0 ? std::clamp((tab.x - 2 * kAir) / width, 1.f, kMostScale) : 1;
  if (scale == 1) {
    list->SetPlace(*listPlace_);
  } else {
    list->SetPlace(Place::At({0, 0}, {width, tab.y / scale}));
  }
  list->scale = Vec2(scale);
  // An overlay finds its place in its own rectangle, which covers the tab.
  for (const Ref<GameObject>& overlay : overlays) {
    overlay->SetPlace(scale == 1 ? Place::Fill() : Place::At({0, 0}, tab / scale));
    overlay->scale = Vec2(scale);
  }
}

}  // namespace lunora::meta
