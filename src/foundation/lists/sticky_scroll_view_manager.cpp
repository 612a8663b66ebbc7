#include "foundation/lists/sticky_scroll_view_manager.h"

#include "engine/ui/clone_look.h"

namespace lunora::inline foundation {
namespace {

/// A new row has its place in the list by then.
constexpr float kLayoutSeconds = 0.05f;

/// A row that lies exactly on an edge is in sight, whatever the rounding.
constexpr float kSlack = 0.5f;

}  // namespace

void StickyScrollViewManager::Start() {
  Object().SetPlace(Place::Fill({offsetX, offsetY, offsetX, offsetY}));
}

void StickyScrollViewManager::OnDisable() {
  if (topItem_) topItem_->SetActive(false);
  if (bottomItem_) bottomItem_->SetActive(false);
}

void StickyScrollViewManager::AddItem(GameObject& row) {
  Clear();
  topItem_ = Pin(row, Anchor::Top, false);
  bottomItem_ = Pin(row, Anchor::Bottom, false);
  startTracking_ =
      Tweens::After(Object(), kLayoutSeconds, [this, row = Ref(row)] { items_ = row; });
}

GameObject& StickyScrollViewManager::FixedPotionBottom(const GameObject& row) {
  Clear();
  bottomItem_ = Pin(row, Anchor::Bottom, true);
  return *bottomItem_;
}

void StickyScrollViewManager::FixedPotionTop(const GameObject& row) {
  Clear();
  topItem_ = Pin(row, Anchor::Top, true);
}

void StickyScrollViewManager::Clear() {
  startTracking_.Cancel();
  if (const auto row = std::exchange(items_, {})) row->scale = Vec2(1);
  if (const auto copy = std::exchange(topItem_, {})) copy->Destroy();
  if (const auto copy = std::exchange(bottomItem_, {})) copy->Destroy();
}

GameObject& StickyScrollViewManager::Pin(const GameObject& row, Vec2 edge, bool shown) {
  GameObject& copy = CloneLook(row, Object());
  copy.SetPlace(Place::Pinned(edge, (Anchor::Centre - edge) * row.Size(), row.Size()));
  copy.scale = Vec2(1);
  copy.SetActive(shown);
  return copy;
}

void StickyScrollViewManager::LateUpdate() {
  if (!items_) return;
  // The edges are read anew each frame, as the popup around the list may still be growing.
  const float height = items_->WorldPosition().y;
  const bool above = height > topItem_->WorldPosition().y + kSlack;
  const bool below = height < bottomItem_->WorldPosition().y - kSlack;
  topItem_->SetActive(above);
  bottomItem_->SetActive(below);
  items_->scale = Vec2(above || below ? 0 : 1);
}

}  // namespace lunora::inline foundation
