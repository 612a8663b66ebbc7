#include "foundation/popups/back_key.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "foundation/kit/my_button.h"
#include "foundation/popups/popups.h"

namespace lunora::inline foundation {
namespace {

/// What the platform shows, such as a store's sheet, stands in front of every popup.
bool PlatformInFront() {
  return std::ranges::any_of(Scenes::SystemRoot().Children(), &GameObject::IsActive);
}

/// A popup that is closing, or disabled, no longer takes touches, and so no key either.
bool TakesTouches(const GameObject& popup) {
  const auto* group = popup.Get<CanvasGroup>();
  return popup.IsActive() && popup.Get<Popups>() && (!group || group->interactable);
}

/// The frontmost popup that takes touches, canvas 4 being in front of canvas 3.
GameObject* FrontPopup() {
  for (GameObject* canvas : {Popups::CanvasPopup4(), Popups::CanvasPopup3()}) {
    if (!canvas) continue;
    const std::vector<GameObject*> popups = canvas->Children();
    for (GameObject* popup : popups | std::views::reverse) {
      if (TakesTouches(*popup)) return popup;
    }
  }
  return nullptr;
}

MyButton* CloseButtonOf(const GameObject& popup) {
  for (MyButton* button : popup.GetAllInChildren<MyButton>()) {
    if (button->Object().name == "closeButton" && button->interactable) return button;
  }
  return nullptr;
}

}  // namespace

void BackKey::Update() {
  if (!Input::KeyUp(Key::Back) || PlatformInFront()) return;
  if (const GameObject* popup = FrontPopup()) {
    if (MyButton* close = CloseButtonOf(*popup)) close->Submit();
  }
}

}  // namespace lunora::inline foundation
