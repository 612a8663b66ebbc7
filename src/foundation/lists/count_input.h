#pragma once

#include "engine/core/signal.h"
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"

namespace lunora::inline foundation {

/// A number between two bounds, which the player steps with two buttons or types in.
class CountInput : public Component {
 public:
  Signal<int> OnValueChange;
  Ref<TextInput> inputField;
  int min = 1;
  int max = 20;
  Ref<Button> increaseBtn;
  Ref<Button> decreaseBtn;

  int Value() const { return inputValue_; }
  /// Holds `value` within the bounds, and leaves the field's text alone.
  void SetValue(int value);

  /// Goes back to `min`.
  void Reset();
  void Increase();
  void Decrease();

 private:
  void Awake() override;
  void OnTyped(const std::string& text);
  void Enter(int value);

  int inputValue_ = 0;
};

/// Adds a `CountInput` to `parent`: a field between a minus and a plus button. Looks best 112 high.
CountInput& BuildCountInput(GameObject& parent, std::string name, const Place& place);

}  // namespace lunora::inline foundation
