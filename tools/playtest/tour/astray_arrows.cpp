#include "playtest/tour/astray_arrows.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/render/scene_walk.h"
#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "engine/ui/pointer_target.h"
#include "foundation/popups/popups.h"
#include "tutorial/overlay/callout.h"

namespace lunora::playtest {
namespace {

/// An overlap that an eye would notice, on each axis, at 1920 x 1080.
constexpr float kLeastOverlap = 8;
/// The arrow bobs towards its target and back by this much, and a picture may catch it at its
/// nearest or its farthest.
constexpr float kBob = 24;

struct Control {
  const GameObject* object;
  const Popups* popup;
  /// Where it shows.
  Rect area;
};

std::vector<Control> Controls() {
  std::vector<Control> controls;
  SceneWalk::Run([&](const Component& component, const Inherited& inherited) {
    const auto* target = dynamic_cast<const PointerTarget*>(&component);
    if (!target || !target->TakesClicks() || inherited.toScreen.Determinant() == 0) return;
    const Rect area = inherited.toScreen.Bounds(inherited.rect).Intersection(inherited.clip);
    const GameObject& object = component.Object();
    if (area.Size().x > 0 && area.Size().y > 0)
      controls.push_back({&object, object.GetInParents<Popups>(), area});
  });
  return controls;
}

/// Whether one is part of the other: a control of the target, or one that holds it.
bool AreOne(const GameObject& a, const GameObject& b) {
  return a.IsWithin(b) || b.IsWithin(a);
}

}  // namespace

std::vector<std::string> AstrayArrows() {
  std::vector<std::string> flaws;
  const float scale = Screen::CanvasScale();
  const std::vector<Control> controls = Controls();
  for (const tutorial::Callout* callout : Find::All<tutorial::Callout>()) {
    const GameObject* target = callout->Target();
    const GameObject* arrow = callout->arrowTutorial->FindChild("arrow");
    if (!target || !arrow || !arrow->IsActive()) continue;

    // The picture points down.
    const Rect local = arrow->LocalRect();
    const Vec2 tip = arrow->LocalToScreen() * Vec2(local.Centre().x, local.min.y);
    const Rect aim = target->ScreenRect();
    const float shortBy = glm::distance(tip, glm::clamp(tip, aim.min, aim.max)) / scale;
    if (shortBy > kBob + kLeastOverlap) {
      flaws.push_back(
          fmt::format("the arrow to {} stops {:.0f} px short of it", target->name, shortBy));
    }
    // What the popup dims behind it does not count.
    const Popups* popup = target->GetInParents<Popups>();
    const Rect body = arrow->ScreenRect();
    for (const Control& control : controls) {
      const Vec2 overlap = body.Intersection(control.area).Size();
      if (control.popup != popup || AreOne(*control.object, *target) ||
          std::min(overlap.x, overlap.y) < kLeastOverlap * scale) {
        continue;
      }
      flaws.push_back(
          fmt::format("the arrow to {} lies over {}", target->name, control.object->name));
    }
  }
  return flaws;
}

}  // namespace lunora::playtest
