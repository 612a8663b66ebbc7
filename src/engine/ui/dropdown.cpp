/*
 * Builds the list of options afresh on each click and destroys it on a choice, a tap outside or
 * disabling. Each route to a new value runs through `SetValue`, which updates the caption before
 * it tells the listeners.
 */
#include "engine/ui/dropdown.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_cover.h"

namespace lunora::inline engine {

void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  ShowValue();
}

void Dropdown::SetValue(int index) {
  if (index == value_ || index < 0 || index >= std::ssize(options_)) return;
  value_ = index;
  ShowValue();
  onValueChanged(index);
}

void Dropdown::ShowValue() {
  if (caption && value_ < std::ssize(options_)) caption->text = options_[value_];
}

void Dropdown::OnDisable() {
  Button::OnDisable();
  // The list is the button's sibling, so it would not go away with the button by itself.
  Close();
}

void Dropdown::OnClick(const PointerEvent& event) {
  // Listeners run first, and may still change the options that the list is about to show.
  Button::OnClick(event);
  const Vec2 size = Object().Size();
  // Beside the button, not below it, so that the list does not sink along with it.
  GameObject& list = Object().Parent()->AddChild("list");
  list_ = list;
  list.SetWorldPosition(Object().LocalToWorld() * Object().LocalRect().Centre());
  list.Add<Canvas>(listSorting);
  GameObject& outside = list.AddChild("outside");
  outside.Add<ScreenCover>();
  outside.Add<PointerTarget>().onTap.Connect(*this, [this](const PointerEvent&) { Close(); });

  // Rows grow towards the roomier half of the screen: with a button 60 high in the lower half,
  // they sit at 60, 120 and so on above it.
  const float step = Object().ScreenPosition().y > Screen::Size().y / 2 ? -size.y : size.y;
  for (int i = 0; i < std::ssize(options_); ++i) {
    const Place place = Place::At({0, step * static_cast<float>(i + 1)}, size);
    makeRow(list, options_[i], place).onClick.Connect(*this, [this, i] {
      Close();
      SetValue(i);
    });
  }
}

void Dropdown::Close() {
  if (list_) list_->Destroy();
}

}  // namespace lunora::inline engine
