#pragma once

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/pointer_target.h"

namespace lunora::inline engine {

/// A one-line field. A click begins editing, and what is typed first replaces the old text; the
/// enter key or a touch elsewhere ends it.
class TextInput : public PointerTarget {
 public:
  Ref<Label> label;
  /// Blinks behind the text while editing.
  Ref<GameObject> caret;
  bool interactable = true;
  bool digitsOnly = false;
  /// In characters.
  std::size_t limit = 24;

  /// The player changed the text.
  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;

  const std::string& Text() const { return text_; }
  /// Raises no signal.
  void SetText(std::string text);

  void BeginEdit();
  bool IsEditing() const { return editing_; }

  bool TakesClicks() const override { return true; }
  bool IsInteractable() const override { return interactable; }

 protected:
  void OnDisable() override;
  void OnClick(const PointerEvent& event) override;

 private:
  void Update() override;
  void Edit();
  void EndEdit();

  std::string text_;
  bool editing_ = false;
  bool replaceAll_ = false;
};

}  // namespace lunora::inline engine
