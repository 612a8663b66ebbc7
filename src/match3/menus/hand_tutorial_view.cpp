/*
 * Builds the swap tutorial out of sight: a dark sheet and a moving hand in the scene, and a line
 * of text on the canvas. Both parts start inactive and are handed to the `TutorialManager` as
 * `tutorial` and `text`.
 */
#include "engine/ui/image.h"
#include "foundation/kit/kit.h"
#include "foundation/kit/style.h"
#include "match3/effects/looks/effect_parts.h"
#include "match3/hud/screen_placement.h"
#include "match3/menus/hand_tutorial.h"
#include "match3/menus/tutorial_manager.h"

namespace lunora::match3 {

void BuildHandTutorial(GameObject& scene, GameObject& canvas) {
  auto& manager = scene.AddChild("TutorialManager").Add<TutorialManager>();
  GameObject& overlay = manager.Object().AddChild("tutorial");
  // Switched off before the hand is added, because `HandTutorial` starts its animation as soon as
  // it is enabled.
  overlay.SetActive(false);
  manager.tutorial = overlay;

  auto& sheet =
      overlay.AddChild("Sheet", Place::At({0, 0}, {60, 60})).Add<Image>(nullptr, Image::Fit::Solid);
  sheet.color = WithAlpha(Palette::Plum, 0.62f);
  sheet.sorting = Sorting{SortingLayer::Default, 3};
  looks::Timeline(overlay).Animate(overlay, Property::Opacity, {{0, 0}, {0.3f, 1}});

  GameObject& hand = overlay.AddChild("Hand");
  hand.Add<HandTutorial>();
  const Vec2 fingertip{-0.38f, 0.64f};
  // `AnimateHand` keeps the object at the piece plus `kWrist`. This offset, (-0.12, 0.36), takes
  // that away again along with the fingertip's place in the picture, so the fingertip lies right
  // on the piece. A new picture needs a new `fingertip`.
  looks::Prop(hand, "Board/hand").position = -HandTutorial::kWrist - fingertip;

  GameObject& note = Kit::Picture(canvas, "text", "UI/plate_dark",
                                  Place::Pinned(Anchor::Bottom, {0, 52}, {760, 80}))
                         .Object();
  Kit::Text(note, "Text", "Swap to line up three of a kind!", Place::Fill(Insets::All(10)),
            Lettering::Outlined(42));
  note.Add<KeepUIInScreen>();
  note.Add<InPlaceOfBoosters>();
  note.SetActive(false);
  manager.text = note;
}

}  // namespace lunora::match3
