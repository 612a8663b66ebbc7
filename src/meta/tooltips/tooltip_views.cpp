/*
 * Builds two tooltip objects in code: a full-screen dialog with a speaker and a speech bubble, and
 * the small box shown on hover. Each builder adds the component first and stores in it the labels
 * that are written later, which is why their texts start empty here.
 */
#include "engine/motion/tween.h"
#include "engine/ui/canvas.h"
#include "foundation/frame/sorting_layers.h"
#include "foundation/kit/kit.h"
#include "meta/tooltips/tooltip_controller.h"
#include "meta/tooltips/tooltip_mouse_hover.h"

namespace lunora::meta {

void BuildTooltipDialog(GameObject& object) {
  object.SetPlace(Place::Fill());
  auto& dialog = object.Add<TooltipDialog>();
  // A button that fills the dimmer takes the press, so the player need not hit a small target to
  // move the dialog on.
  auto& anywhere = Kit::Dimmer(object, "Background", 0.45f)
                       .Object()
                       .AddChild("OnClickDialog", Place::Fill())
                       .Add<Button>();
  anywhere.animated = false;
  anywhere.onClick.Connect(dialog, &TooltipDialog::OnClickDialog);

  GameObject& speaker = Kit::Picture(object, "Speaker", "Heroine/lunoria",
                                     Place::Pinned(Anchor::Bottom, {-600, -320}))
                            .Object();
  // The speaker is placed at height -320 and rises 650 units to 330, going a little past it before
  // settling.
  Tweens::Move(speaker, {-600, 330}, 0.45f).With(Ease::OutBack);

  GameObject& bubble = Kit::Picture(object, "Bubble", "UI/bubble",
                                    Place::Pinned(Anchor::Bottom, {210, 250}, {1120, 320}))
                           .Object();
  Kit::Picture(bubble, "Tail", "UI/bubble_tail", Place::Pinned(Anchor::Left, {-6, 20}))
      .Object()
      .rotation = -90;
  dialog.textCharacterName = Kit::Ribbon(bubble, "textCharacterName", "",
                                         Place::Pinned(Anchor::TopLeft, {270, 0}, {440, 130}));
  dialog.textContent = Kit::Text(bubble, "textContent", "", Place::At({0, -12}, {1000, 190}),
                                 Lettering::Ink(48).Aligned(Anchor::Left).Wrapped());
  GameObject& next = Kit::Picture(bubble, "Next", "UI/arrow",
                                  Place::Pinned(Anchor::BottomRight, {-70, 50}, {52, 60}))
                         .Object();
  // The arrow bobs 14 units, between heights 50 and 64, as a sign that the dialog can go on.
  Tweens::Move(next, {-70, 64}, 0.45f).With(Ease::InOutSine).PingPong();
  // Without the zero scale the bubble would stand at full size during the tween's delay. It is
  // fully open after 0.15 + 0.35 = 0.5 seconds, just behind the speaker's 0.45.
  bubble.scale = Vec2(0);
  Tweens::Scale(bubble, 1.f, 0.35f).With(Ease::OutBack).Delay(0.15f);
}

void BuildTooltipMouseHoverBox(GameObject& object) {
  object.Add<Canvas>(CanvasSorting::kDropdown);
  auto& box = object.Add<TooltipMouseHoverBox>();
  // High enough to clear a finger.
  GameObject& bubble =
      Kit::Picture(object, "Bubble", "UI/bubble", Place::At({0, 150}, {440, 180})).Object();
  // The bubble is 180 tall around a centre 150 up, so its lower edge is 60 above the object's
  // origin, which IEShow puts at the pointer. The tail hangs from that edge.
  Kit::Picture(bubble, "Tail", "UI/bubble_tail", Place::Pinned(Anchor::Bottom, {0, -2}));
  box.textTittle = Kit::Text(bubble, "textTittle", "", Place::At({0, 50}, {390, 48}),
                             Lettering::Ink(38).Colored(Palette::DarkRed));
  box.textContent = Kit::Text(bubble, "textContent", "", Place::At({0, -20}, {390, 88}),
                              Lettering::Ink(30).Wrapped());
  // The box is made when the hover begins, so it has to start hidden; IEShow turns it on once the
  // delay is over and the place is set.
  object.SetActive(false);
}

}  // namespace lunora::meta
