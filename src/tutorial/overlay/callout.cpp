#include "tutorial/overlay/callout.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/service.h"
#include "engine/motion/tween.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/shown_texts.h"
#include "tutorial/overlay/callout_spot.h"
#include "tutorial/overlay/next_marker.h"
#include "tutorial/overlay/orders.h"

namespace lunora::tutorial {
namespace {

constexpr float kWideWidth = 1060;
constexpr float kWideHeight = 200;
constexpr float kNarrowWidth = 480;
/// What the note that asks for a tap adds to the plate's height.
constexpr float kNextHeight = 40;
constexpr float kScreenMargin = 20;
constexpr float kBob = 12;
constexpr float kPopFrom = 0.85f;
constexpr float kPopSeconds = 0.3f;
constexpr float kTextSize = 44;

// Lunoria looks out of a window at one end of the plate, the left unless that stands in the way.
// In the wide plate she stands in it, beside the text; in the narrow one she looks over its upper
// edge, above the text.
constexpr Vec2 kPortraitSize{200, 290};
constexpr float kPortraitInwards = 112;
constexpr float kWidePortraitBottom = 12;
constexpr float kNarrowPortraitBottom = -140;
constexpr Insets kWideText{223, 21, 47, 29};
constexpr Insets kNarrowText{40, 150, 40, 30};
constexpr Vec2 kNextPlace{-240, 50};
constexpr Vec2 kNextSize{300, 44};

/// A way to lay the callout out.
struct Layout {
  bool wide;
  bool atRight;
};
constexpr std::array kLayouts{Layout{true, false}, Layout{false, false}, Layout{true, true},
                              Layout{false, true}};

Place PortraitPlace(Layout layout) {
  const Vec2 anchor = layout.wide ? (layout.atRight ? Anchor::BottomRight : Anchor::BottomLeft)
                                  : (layout.atRight ? Anchor::TopRight : Anchor::TopLeft);
  return {{layout.atRight ? -kPortraitInwards : kPortraitInwards,
           layout.wide ? kWidePortraitBottom : kNarrowPortraitBottom},
          kPortraitSize,
          anchor,
          anchor,
          Anchor::Bottom};
}

/// The window's rectangle about the middle of a plate of `size`.
Rect PortraitRect(Layout layout, Vec2 size) {
  const Vec2 corner{
      layout.atRight ? size.x / 2 - kPortraitInwards : -size.x / 2 + kPortraitInwards,
      layout.wide ? -size.y / 2 + kWidePortraitBottom : size.y / 2 + kNarrowPortraitBottom};
  return {corner - Vec2(kPortraitSize.x / 2, 0),
          corner + Vec2(kPortraitSize.x / 2, kPortraitSize.y)};
}

/// Beside her in the wide plate, the text keeps clear of her end.
Insets TextInsets(Layout layout) {
  if (!layout.wide) return kNarrowText;
  if (!layout.atRight) return kWideText;
  return {kWideText.right, kWideText.top, kWideText.left, kWideText.bottom};
}

}  // namespace

Callout& Callout::Create(GameObject& parent) {
  GameObject& object = parent.AddChild("Callout", Place::Fill());
  object.Add<Canvas>(Order::kPointer);
  auto& callout = object.Add<Callout>();

  GameObject& plate =
      Kit::Picture(object, "plate", "Tutorial/plate", {.size = {kWideWidth, kWideHeight}}).Object();
  callout.plate_ = plate;
  callout.portrait_ = plate.AddChild("portrait", PortraitPlace(kLayouts[0]));
  callout.portrait_->Add<RectMask>();
  callout.lunora_ =
      Kit::Picture(*callout.portrait_, "lunora", "Heroine/lunoria", Place::At({0, -44}, {276, 372}))
          .Object();
  callout.text_ = Kit::Text(plate, "dialogueText", "", Place::Fill(kWideText),
                            Lettering::Outlined(kTextSize).Wrapped());
  callout.next_ = AddNextMarker(plate, Place::Pinned(Anchor::BottomRight, kNextPlace, kNextSize),
                                Lettering::Ink(32).Colored(Palette::Cream).Aligned(Anchor::Right));

  callout.arrowTutorial = object.AddChild("arrowTutorial");
  GameObject& arrow =
      Kit::Picture(*callout.arrowTutorial, "arrow", "UI/arrow", Place::At({0, -kBob}, {104, 120}))
          .Object();
  Tweens::Move(arrow, {0, kBob}, 0.4f).With(Ease::InOutSine).PingPong();
  return callout;
}

void Callout::Show(std::string line, GameObject* target, GameObject& popup, bool leadsOn) {
  Object().SetActive(true);
  target_ = target;
  popup_ = popup;
  text_->text = std::move(line);
  next_->SetActive(leadsOn);
  arrowTutorial->SetActive(target != nullptr);

  plate_->scale = Vec2(kPopFrom);
  Tweens::Cancel(*plate_);
  Tweens::Scale(*plate_, 1, kPopSeconds).With(Ease::OutBack);
  Settle();
}

// The popup may still be settling, or a list scroll under the target. Finding a place takes long,
// so it is found once for each layout: when what it is about has come to rest somewhere new.
void Callout::LateUpdate() {
  const GameObject* about = target_ ? target_.Get() : popup_.Get();
  if (!about) return;
  const Rect seen = about->ScreenRect();
  const Rect seenIn = Object().ScreenRect();
  const bool resting = seen == lastSeen_ && seenIn == lastSeenIn_;
  lastSeen_ = seen;
  lastSeenIn_ = seenIn;
  if (resting && (seen != settledFor_ || seenIn != settledIn_)) Settle();
}

void Callout::Settle() {
  const GameObject* about = target_ ? target_.Get() : popup_.Get();
  if (!about) return;
  settledFor_ = lastSeen_ = about->ScreenRect();
  settledIn_ = lastSeenIn_ = Object().ScreenRect();

  const float next = next_->IsActiveSelf() ? kNextHeight : 0;
  const Vec2 wide{kWideWidth, kWideHeight + next};
  // The narrow plate grows with its text, which it wraps more often.
  const float textWidth = kNarrowWidth - kNarrowText.left - kNarrowText.right;
  const float textHeight = LayOutText(ParseRichText(text_->text, kTextSize), text_->style,
                                      {textWidth, 0}, Service<Typeface>())
                               .size.y;
  const Vec2 narrow{kNarrowWidth, kNarrowText.top + textHeight + kNarrowText.bottom + next};
  std::array<CalloutShape, kLayouts.size()> shapes;
  for (std::size_t i = 0; i < kLayouts.size(); ++i) {
    const Vec2 size = kLayouts[i].wide ? wide : narrow;
    shapes[i] = {size, PortraitRect(kLayouts[i], size)};
  }

  const Rect screen = Rect::Around(Vec2(0), Object().Size() - 2 * kScreenMargin);
  const CalloutSpot spot = FindCalloutSpot(shapes, InOwn(settledFor_), KeepClear(), screen);
  const Layout layout = kLayouts[spot.shape];
  plate_->position = spot.centre;
  plate_->size = shapes[spot.shape].plate;
  portrait_->SetPlace(PortraitPlace(layout));
  // She looks towards the middle of the plate.
  lunora_->scale.x = layout.atRight ? -1 : 1;
  Insets text = TextInsets(layout);
  text.bottom += next;
  text_->Object().SetPlace(Place::Fill(text));
  const float nextShift = layout.wide && layout.atRight ? kWideText.left - kWideText.right : 0;
  next_->SetPlace(Place::Pinned(Anchor::BottomRight, kNextPlace - Vec2(nextShift, 0), kNextSize));

  arrowTutorial->position = spot.arrow;
  // The picture points down.
  arrowTutorial->rotation =
      std::atan2(spot.pointing.x, -spot.pointing.y) * 180 / std::numbers::pi_v<float>;
}

std::vector<Rect> Callout::KeepClear() const {
  // Nor what it explains, not even where that is a picture.
  std::vector<Rect> clear;
  if (target_) clear.push_back(InOwn(target_->ScreenRect()));
  for (const Rect& text : ShownTexts(*popup_)) clear.push_back(InOwn(text));
  popup_->Walk(Include::Active, [&](const GameObject& object) {
    if (object.Get<Button>()) clear.push_back(InOwn(object.ScreenRect()));
    return true;
  });
  return clear;
}

Rect Callout::InOwn(const Rect& screen) const {
  return Object().LocalToScreen().Inverse().Bounds(screen);
}

}  // namespace lunora::tutorial
