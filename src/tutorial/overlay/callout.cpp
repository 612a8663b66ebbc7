#include "tutorial/overlay/callout.h"

#include <algorithm>

#include "engine/motion/tween.h"
#include "engine/ui/canvas.h"
#include "foundation/kit/kit.h"
#include "tutorial/overlay/next_marker.h"
#include "tutorial/overlay/orders.h"

namespace lunora::tutorial {
namespace {

constexpr Vec2 kPlateSize{1060, 200};
/// What the note that asks for a tap adds to the plate's height.
constexpr float kNextHeight = 40;
constexpr float kScreenMargin = 30;
/// The gap between the target and the plate, which the arrow bobs in.
constexpr float kGap = 150;
constexpr float kBob = 12;
constexpr float kPopFrom = 0.85f;
constexpr float kPopSeconds = 0.3f;

}  // namespace

Callout& Callout::Create(GameObject& parent) {
  GameObject& object = parent.AddChild("Callout", Place::Fill());
  object.Add<Canvas>(Order::kPointer);
  auto& callout = object.Add<Callout>();

  GameObject& plate =
      Kit::Picture(object, "plate", "Tutorial/plate", {.size = kPlateSize}).Object();
  callout.plate_ = plate;
  GameObject& window = plate.AddChild(
      "portrait", {{112, 12}, {200, 290}, Anchor::BottomLeft, Anchor::BottomLeft, Anchor::Bottom});
  window.Add<RectMask>();
  Kit::Picture(window, "lunora", "Heroine/lunoria", Place::At({0, -44}, {276, 372}));
  callout.text_ =
      Kit::Text(plate, "dialogueText", "", Place::Pinned(Anchor::Top, {88, -96}, {790, 150}),
                Lettering::Outlined(44).Wrapped());
  callout.next_ = AddNextMarker(plate, Place::Pinned(Anchor::BottomRight, {-240, 50}, {300, 44}),
                                Lettering::Ink(32).Colored(Palette::Cream).Aligned(Anchor::Right));

  callout.arrowTutorial = object.AddChild("arrowTutorial");
  GameObject& arrow =
      Kit::Picture(*callout.arrowTutorial, "arrow", "UI/arrow", Place::At({0, -kBob}, {104, 120}))
          .Object();
  Tweens::Move(arrow, {0, kBob}, 0.4f).With(Ease::InOutSine).PingPong();
  return callout;
}

void Callout::Show(std::string line, GameObject* target, bool leadsOn) {
  Object().SetActive(true);
  target_ = target;
  text_->text = std::move(line);
  next_->SetActive(leadsOn);
  arrowTutorial->SetActive(target != nullptr);

  plate_->position = Vec2(0);
  plate_->size.y = kPlateSize.y + (leadsOn ? kNextHeight : 0);
  plate_->scale = Vec2(kPopFrom);
  Tweens::Cancel(*plate_);
  Tweens::Scale(*plate_, 1, kPopSeconds).With(Ease::OutBack);
  LateUpdate();
}

void Callout::LateUpdate() {
  if (!target_) return;
  const Rect target = Object().LocalToScreen().Inverse().Bounds(target_->ScreenRect());
  const bool below = target.Centre().y > 0;
  const Vec2 edge = target.At(below ? Anchor::Bottom : Anchor::Top);
  const Vec2 away{0, below ? -1 : 1};
  arrowTutorial->position = edge + away * (kGap / 2);
  arrowTutorial->scale.y = away.y;

  const Vec2 reach = (Object().Size() - plate_->size) / 2.f - kScreenMargin;
  plate_->position = glm::clamp(edge + away * (kGap + plate_->size.y / 2), -reach, reach);
}

}  // namespace lunora::tutorial
