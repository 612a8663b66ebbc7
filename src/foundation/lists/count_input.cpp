/*
 * Keeps a number in step with a text field and two step buttons. Every change passes through
 * `SetValue`, which clamps it, announces it and updates the buttons; `Enter` also rewrites the
 * field.
 */
#include "foundation/lists/count_input.h"

#include "foundation/kit/controls.h"
#include "foundation/kit/kit.h"
#include "foundation/util/helper.h"
#include "foundation/util/saturate.h"

namespace lunora::inline foundation {

void CountInput::Awake() {
  increaseBtn->onClick.Connect(*this, &CountInput::Increase);
  decreaseBtn->onClick.Connect(*this, &CountInput::Decrease);
  inputField->onValueChanged.Connect(*this, &CountInput::OnTyped);
  // Leaving the field replaces unfinished or out-of-range text with the value actually held.
  inputField->onEndEdit.Connect(*this, [this](const std::string&) { Enter(inputValue_); });
}

void CountInput::SetValue(int value) {
  inputValue_ = std::clamp(value, min, max);
  // Fires on every call, even if the value stayed the same.
  OnValueChange(inputValue_);
  increaseBtn->interactable = inputValue_ < max;
  decreaseBtn->interactable = inputValue_ > min;
}

void CountInput::Reset() {
  Enter(min);
}

void CountInput::Increase() {
  if (inputValue_ < max) Enter(inputValue_ + 1);
}

void CountInput::Decrease() {
  if (inputValue_ > min) Enter(inputValue_ - 1);
}

void CountInput::OnTyped(const std::string& text) {
  // Saturating keeps a huge number huge, where a plain narrowing could wrap it into the valid
  // range.
  const int typed = Saturate<int>(Helper::StringToLong(text));
  // Too small a number may yet grow with the next digit; too large a one cannot come right.
  if (typed > max) {
    Enter(max);
  } else {
    // With a `min` of 5, typing "1" holds the value 5 but leaves "1" in the field, so that "12"
    // can still be completed.
    SetValue(typed);
  }
}

void CountInput::Enter(int value) {
  SetValue(value);
  inputField->SetText(std::to_string(inputValue_));
}

CountInput& BuildCountInput(GameObject& parent, std::string name, const Place& place) {
  GameObject& object = parent.AddChild(std::move(name), place);
  auto& count = object.Add<CountInput>();
  // The buttons are squares of the place's own height, so `place` must state one rather than
  // stretch vertically.
  const float side = place.size.y;
  count.decreaseBtn =
      Kit::IconButton(object, "decreaseBtn", "UI/glyph_minus",
                      Place::Pinned(Anchor::Left, {side / 2, 0}, Vec2(side)), Kit::Tone::Orange);
  count.increaseBtn =
      Kit::IconButton(object, "increaseBtn", "UI/glyph_plus",
                      Place::Pinned(Anchor::Right, {-side / 2, 0}, Vec2(side)), Kit::Tone::Orange);
  count.inputField = Kit::Field(object, "inputField", Place::Fill({side + 16, 0, side + 16, 0}));
  count.inputField->digitsOnly = true;
  count.inputField->limit = 4;
  count.inputField->label->style = Lettering::Ink(56);
  return count;
}

}  // namespace lunora::inline foundation
