/*
 * Shows one of two objects at a time; both references must be set before `Awake` runs.
 */
#include "foundation/lists/button_toggle.h"

#include "engine/ui/button.h"

namespace lunora::inline foundation {

void ButtonToggle::Awake() {
  Ref(Object().Get<Button>())->onClick.Connect(*this, [this] { Toggle(); });
  Toggle(true);
}

void ButtonToggle::Toggle(bool isOn) {
  On->SetActive(isOn);
  Off->SetActive(!isOn);
}

void ButtonToggle::Toggle() {
  // The state lives only in `On`'s own active flag, which a hidden parent does not change.
  Toggle(!On->IsActiveSelf());
}

}  // namespace lunora::inline foundation
