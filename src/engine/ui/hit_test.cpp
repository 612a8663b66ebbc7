/*
 * Finds the target under a pixel by walking the scene as it lies for touches, then climbs from it
 * to whichever target takes the gesture.
 */
#include "engine/ui/hit_test.h"

#include "engine/render/scene_walk.h"

namespace lunora::inline engine {

PointerTarget* Hit::Taker(bool (PointerTarget::*takes)() const) const {
  if (!interactable) return nullptr;
  for (const GameObject* object = &target->Object(); object; object = object->Parent()) {
    // An object may hold several targets, and `Get` need not return the one that was hit.
    PointerTarget* candidate = object == &target->Object() ? target : object->Get<PointerTarget>();
    if (candidate && candidate->IsActiveAndEnabled() && (candidate->*takes)()) return candidate;
  }
  return nullptr;
}

PointerTarget* Hit::Clickable() const {
  PointerTarget* taker = Taker(&PointerTarget::TakesClicks);
  // The climb ends at the first target that takes clicks, so a switched off button does not pass
  // its click on to one above it.
  return taker && taker->IsInteractable() ? taker : nullptr;
}

std::optional<Hit> HitTest(Vec2 pixel) {
  std::optional<Hit> top;
  Sorting topSorting;
  const auto consider = [&](Component& component, const Inherited& inherited) {
    // Equal sorting goes on, so the later of two equals in the walk wins.
    if (!inherited.takesTouches || (top && inherited.sorting < topSorting)) return;
    if (inherited.rect.min == inherited.rect.max || !inherited.clip.Contains(pixel)) return;
    if (inherited.toScreen.Determinant() == 0) return;
    // Testing in the object's own coordinates keeps rotated rectangles exact; the inverse needs
    // the determinant checked above.
    if (!inherited.rect.Contains(inherited.toScreen.Inverse() * pixel)) return;
    if (auto* target = dynamic_cast<PointerTarget*>(&component)) {
      top = {target, inherited.interactable};
      topSorting = inherited.sorting;
    }
  };
  SceneWalk::Run(consider, /*forTouch=*/true);
  return top;
}

}  // namespace lunora::inline engine
