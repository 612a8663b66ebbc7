/*
 * Answers what can be touched and read on the screen by walking the live scene, with nothing kept
 * between calls. Names are matched against the active objects under three roots, and the targets
 * found are then put to a hit test at their centres. `FindTappable` and `TappableControls` share
 * that test, while `WhyNotTappable` goes through its conditions one at a time to put a failure
 * into words.
 */
#include "playtest/screen_probe.h"

#include <algorithm>

#include "engine/render/scene_walk.h"
#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "engine/ui/hit_test.h"
#include "foundation/popups/popups.h"
#include "playtest/arguments.h"

namespace lunora::playtest {
namespace {

Vec2 CentreOf(const PointerTarget& target) {
  return target.Object().ScreenRect().Centre();
}

// Being enabled is not enough: the click at the centre must also come back to this very target, so
// a control with something else over its middle does not count.
bool IsTappable(const PointerTarget* target) {
  if (!target->TakesClicks() || !target->IsInteractable()) return false;
  const auto hit = HitTest(CentreOf(*target));
  return hit && hit->Clickable() == target;
}

bool Matches(const GameObject& object, std::string_view path) {
  // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
  const std::size_t slash = path.rfind('/');
  if (object.name != path.substr(slash + 1)) return false;
  if (slash == std::string_view::npos) return true;
  // Tries every ancestor, not just the parent, so "row/buy" also matches a `buy` with other
  // objects between it and the `row`. Each further slash recurses: for "a/row/buy", a `row` with
  // no `a` above it does not end the search.
  for (const GameObject* above = object.Parent(); above; above = above->Parent()) {
    if (Matches(*above, path.substr(0, slash))) return true;
  }
  return false;
}

/// The active targets on the objects that `choose` picks.
template <class Choose>
std::vector<PointerTarget*> Targets(Choose choose) {
  std::vector<PointerTarget*> targets;
  for (const GameObject* root :
       {&Scenes::Root(), &Scenes::PersistentRoot(), &Scenes::SystemRoot()}) {
    root->Walk(Include::Active, [&](const GameObject& object) {
      if (auto* target = choose(object) ? object.Get<PointerTarget>() : nullptr)
        targets.push_back(target);
      return true;
    });
  }
  return targets;
}

std::vector<PointerTarget*> TargetsNamed(std::string_view name) {
  const std::string_view path = name.substr(0, name.find('#'));
  return Targets([&](const GameObject& object) { return Matches(object, path); });
}

}  // namespace

PointerTarget* FindTappable(std::string_view name) {
  const std::size_t hash = name.find('#');
  // Counts down over reachable targets only: with "buy#2" the first takes it from 2 to 1 and the
  // second to 0, while a covered one leaves it alone. "buy#0" finds nothing.
  int wanted = hash == std::string_view::npos ? 1 : ToInt(name.substr(hash + 1));
  for (PointerTarget* target : TargetsNamed(name)) {
    if (IsTappable(target) && --wanted == 0) return target;
  }
  return nullptr;
}

std::string WhyNotTappable(std::string_view name) {
  const auto targets = TargetsNamed(name);
  if (targets.empty()) return "is hidden or does not exist";
  // Where several share the name, the last one found speaks for them all.
  const PointerTarget& target = *targets.back();
  if (!target.TakesClicks() || !target.IsInteractable()) return "is disabled";
  if (!Rect{Vec2(0), Screen::Size()}.Contains(CentreOf(target))) return "is off screen";
  const auto hit = HitTest(CentreOf(target));
  if (hit && hit->target != &target) return "is covered by " + hit->target->Object().name;
  return "takes no touches now";
}

std::vector<PointerTarget*> TappableControls() {
  auto targets = Targets([](const GameObject&) { return true; });
  std::erase_if(targets, std::not_fn(IsTappable));
  return targets;
}

std::vector<std::string> OpenPopups() {
  std::vector<std::string> names;
  if (Popups::popupShowing() == 0) return names;
  for (const Popups* popup : Find::All<Popups>()) names.push_back(popup->Object().name);
  return names;
}

bool IsPopupOpen(std::string_view name) {
  return std::ranges::count(OpenPopups(), name) > 0;
}

std::vector<const Label*> VisibleLabels() {
  std::vector<const Label*> labels;
  SceneWalk::Run([&](const Component& component, const Inherited& inherited) {
    const auto* label = dynamic_cast<const Label*>(&component);
    // The alphas multiply, so a clear parent hides an opaque label. Only the label's centre has to
    // lie inside the clip, so one cut off at its edge still counts.
    if (label && !label->text.empty() && inherited.tint.a * label->color.a > 0 &&
        inherited.toScreen.Determinant() != 0 &&
        inherited.clip.Contains(inherited.toScreen * inherited.rect.Centre())) {
      labels.push_back(label);
    }
  });
  return labels;
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const Label* label : VisibleLabels()) texts.push_back(label->text);
  return texts;
}

}  // namespace lunora::playtest
