/*
 * Edits one line of text from the keys typed and shows it through a label and a caret. Update
 * applies the edit first, then places the caret by the label's text width. Enter, a press outside
 * and disabling all end the edit through EndEdit.
 */
#include "engine/ui/text_input.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/text/utf8.h"

namespace lunora::inline engine {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kCaretGap = 4;
constexpr float kSelectedOpacity = 0.7f;

}  // namespace

void TextInput::SetText(std::string text) {
  text_ = std::move(text);
  if (label) label->text = text_;
}

void TextInput::BeginEdit() {
  editing_ = replaceAll_ = true;
}

void TextInput::OnClick(const PointerEvent&) {
  BeginEdit();
}

void TextInput::OnDisable() {
  EndEdit();
}

void TextInput::Update() {
  if (editing_) Edit();
  if (!label) return;
  label->color.a = editing_ && replaceAll_ ? kSelectedOpacity : 1;
  if (!caret) return;
  caret->SetActive(editing_ && std::fmod(Time::Real(), kBlinkSeconds) < kBlinkSeconds / 2);
  if (!editing_) return;
  const float width = label->TextSize().x;
  const Rect area = label->Object().LocalRect();
  // The alignment shares out the free space: in an area 100 wide from 0, text 40 wide with an
  // align of 0.5 ends at 30 + 40 = 70.
  const float end = area.min.x + (area.Size().x - width) * label->style.align.x + width;
  caret->SetWorldPosition(label->Object().LocalToWorld() * Vec2(end + kCaretGap, area.Centre().y));
}

void TextInput::Edit() {
  std::u32string text = DecodeUtf8(text_);
  const auto replaceSelection = [&] {
    if (std::exchange(replaceAll_, false)) text.clear();
  };
  if (Input::KeyDown(Key::Backspace)) {
    replaceSelection();
    if (!text.empty()) text.pop_back();
  }
  for (const char32_t typed : DecodeUtf8(Input::Typed())) {
    // Refused characters are skipped before the selection is replaced, so they leave the old text
    // alone.
    if (typed < U' ' || (digitsOnly && (typed < U'0' || typed > U'9'))) continue;
    replaceSelection();
    if (text.size() < limit) text += typed;
  }
  if (std::string edited = EncodeUtf8(text); edited != text_) {
    SetText(edited);
    onValueChanged(edited);
  }
  const bool touchedElsewhere =
      Input::PointerDown() && !Object().ScreenRect().Contains(Input::PointerPosition());
  if (touchedElsewhere || Input::KeyDown(Key::Enter)) EndEdit();
}

void TextInput::EndEdit() {
  // The exchange makes a second call silent, and the copy keeps the listener's string unchanged if
  // it calls SetText.
  if (std::exchange(editing_, false)) onEndEdit(std::string(text_));
}

}  // namespace lunora::inline engine
