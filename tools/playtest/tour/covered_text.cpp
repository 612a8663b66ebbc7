#include "playtest/tour/covered_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

#include "engine/render/scene_walk.h"
#include "engine/render/screen.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_target.h"
#include "foundation/popups/popups.h"
#include "foundation/popups/toast.h"
#include "tutorial/overlay/callout.h"
#include "tutorial/overlay/speech.h"

namespace lunora::playtest {
namespace {

/// An overlap that an eye would notice, on each axis, at 1920 x 1080.
constexpr float kLeastOverlap = 8;

/// One thing drawn, in the order of drawing.
struct Drawn {
  const Graphic* graphic;
  std::tuple<Sorting, std::size_t> order;
  /// For a text, only where its letters are.
  Rect area;
  const Popups* popup;
  /// The tutorial's talk or the toast that it belongs to, which stand over all for a while.
  const Component* aside;
  /// The control whose body it draws: the picture of a button, say, but not its icon, whose
  /// sprite may have a wide clear margin.
  const PointerTarget* control;
};

const Component* AsideOf(const GameObject& object) {
  if (const auto* callout = object.GetInParents<tutorial::Callout>()) return callout;
  if (const auto* toast = object.GetInParents<Toast>()) return toast;
  return object.GetInParents<tutorial::Speech>();
}

const PointerTarget* ControlOf(const GameObject& object) {
  const auto* target = object.Get<PointerTarget>();
  return target && target->IsEnabled() && target->TakesClicks() ? target : nullptr;
}

bool IsWithin(const GameObject& object, const GameObject& above) {
  for (const GameObject* at = &object; at; at = at->Parent()) {
    if (at == &above) return true;
  }
  return false;
}

Rect LettersOf(const Label& label, const Rect& rect) {
  const Vec2 size = glm::min(label.TextSize(), rect.Size());
  const Vec2 corner = rect.min + (rect.Size() - size) * label.style.align;
  return {corner, corner + size};
}

std::vector<Drawn> WhatIsDrawn() {
  std::vector<Drawn> drawn;
  SceneWalk::Run([&](const Component& component, const Inherited& inherited) {
    const auto* graphic = dynamic_cast<const Graphic*>(&component);
    if (!graphic || inherited.tint.a * graphic->color.a <= 0) return;
    if (inherited.toScreen.Determinant() == 0) return;
    const auto* label = dynamic_cast<const Label*>(graphic);
    if (label && label->text.empty()) return;
    const Rect local = label ? LettersOf(*label, inherited.rect) : inherited.rect;
    const Rect area = inherited.toScreen.Bounds(local).Intersection(inherited.clip);
    if (area.Size().x <= 0 || area.Size().y <= 0) return;
    const GameObject& object = component.Object();
    drawn.push_back({graphic,
                     {graphic->sorting.value_or(inherited.sorting), drawn.size()},
                     area,
                     object.GetInParents<Popups>(),
                     AsideOf(object),
                     ControlOf(object)});
  });
  std::ranges::sort(drawn, {}, &Drawn::order);
  return drawn;
}

/// Whether it lies over the whole screen, like a popup's backdrop or the tutorial's fog.
bool IsSheet(const Drawn& one) {
  return !dynamic_cast<const Label*>(one.graphic) && one.area.Contains(Vec2(1)) &&
         one.area.Contains(Screen::Size() - 1.f);
}

/// The first of `drawn` that is in front, and `front` the popup that it belongs to: the popup drawn
/// last, or none. Within that, what is drawn after its last sheet, which dims all before it: the
/// popup's backdrop, or a dimmed page of its own. The tutorial's fog belongs to no popup, and the
/// popup that it lifts above itself is still read.
std::size_t FrontBegins(const std::vector<Drawn>& drawn, const Popups*& front) {
  const auto popup = std::ranges::find_if(drawn.rbegin(), drawn.rend(), &Drawn::popup);
  front = popup == drawn.rend() ? nullptr : popup->popup;
  const auto sheet = std::ranges::find_if(drawn.rbegin(), drawn.rend(), [&](const Drawn& one) {
    return one.popup == front && IsSheet(one);
  });
  return sheet == drawn.rend() ? 0 : drawn.rend() - sheet;
}

bool Covers(const Drawn& over, const Drawn& text) {
  if (over.aside) {
    if (over.aside == text.aside) return false;
  } else if (!over.control || over.popup != text.popup ||
             IsWithin(text.graphic->Object(), over.control->Object())) {
    return false;
  }
  const Vec2 overlap = over.area.Intersection(text.area).Size();
  return std::min(overlap.x, overlap.y) >= kLeastOverlap * Screen::CanvasScale();
}

}  // namespace

std::vector<std::string> CoveredTexts() {
  const std::vector<Drawn> drawn = WhatIsDrawn();
  const Popups* front = nullptr;
  const std::size_t begins = FrontBegins(drawn, front);
  std::vector<std::string> flaws;
  for (std::size_t i = begins; i < drawn.size(); ++i) {
    const auto* label = dynamic_cast<const Label*>(drawn[i].graphic);
    if (!label || drawn[i].popup != front) continue;
    const auto over = std::find_if(drawn.begin() + i + 1, drawn.end(),
                                   [&](const Drawn& other) { return Covers(other, drawn[i]); });
    if (over != drawn.end()) {
      flaws.push_back(
          fmt::format("\"{}\" is covered by {}", label->text, over->graphic->Object().name));
    }
  }
  return flaws;
}

}  // namespace lunora::playtest
