/*
 * Builds the win popup: a gold pile with a counter, praise, two buttons, rays behind and confetti.
 * `PopupWin` later writes the title and the counter and hides the doubling button once it has been
 * used. The heroine is added near the end because she shifts the panel with all that is on it.
 */
#include "foundation/kit/controls.h"
#include "foundation/kit/window.h"
#include "match3/popups/heroine.h"
#include "match3/popups/popup_win.h"
#include "meta/reward/celebration.h"

namespace lunora::match3 {
namespace {

void AddPrize(PopupWin& popup, GameObject& panel) {
  GameObject& stage = panel.AddChild("Prize", Place::At({0, 50}));
  Kit::Rays(stage, "Rays", Place::At({0, 0}, {520, 520})).color = Rgb(0xffb92e);
  GameObject& pile =
      Kit::Picture(stage, "Pile", "Icons/gold_4", Place::At({0, 10}, {270, 270})).Object();
  meta::Celebration::AddTwinkles(stage, Place::At({0, 10}, {460, 240}));
  popup.goldReward =
      Kit::Counter(stage, "goldReward", "Icons/coin", Place::At({14, -160}, {360, 110}));

  auto& animator = stage.Add<Animator>();
  animator.idle = "enter";
  // The pile stays at 0 until 0.25 s, then grows to full size by 0.65 with an overshoot. "gleam"
  // begins at that same scale of 1, so the change of clip does not show.
  animator.Define(animator.idle)
      .Animate(pile, Property::Scale, {{0, 0}, {0.25f, 0}, {0.65f, 1, Ease::OutBack}})
      .Then("gleam");
  animator.Define("gleam")
      .Animate(pile, Property::Scale, {{0, 1}, {0.55f, 1.05f}, {1.1f, 1}})
      .Loop();
}

void AddButtons(PopupWin& popup, GameObject& panel) {
  // The buttons need 380 + 24 + 400 = 804 of the row's 840.
  GameObject& row =
      Kit::Group(panel, "Buttons", Place::At({0, -278}, {840, 144}), LayoutGroup::kOneRow, {24, 0})
          .Object();
  MyButton& twice =
      Kit::TextButton(row, "x2RewardButton", "<sprite name=\"ad\"> x2 <sprite name=\"coin\">",
                      Place::At({0, 0}, {380, 144}), Kit::Tone::Orange);
  twice.onClick.Connect(popup, &PopupWin::x2RewardLevelClicked);
  popup.x2RewardButton = twice.Object();
  Kit::TextButton(row, "closeButton", "Continue", Place::At({0, 0}, {400, 144}))
      .onClick.Connect(popup, [] { PopupWin::Hide(); });
}

}  // namespace

void BuildPopupWin(GameObject& object) {
  auto& popup = object.Add<PopupWin>();
  const auto [panel, title] = Kit::WindowPopup(popup, "", {940, 820});
  popup.titleText = title;

  // `AddHeroine` later moves the panel by 110, so the offset of -100 leaves the rays 10 from where
  // the panel's centre was.
  Image& rays = Kit::Rays(panel, "Rays", Place::At({-100, 0}, {2300, 2300}));
  rays.color = Rgb(0xffb42e);
  rays.blend = Blend::Additive;
  popup.Background->Get<Image>()->color.a = 0.8f;
  // First among the panel's children, so that the title and the prize are drawn over the rays.
  rays.Object().SetSiblingIndex(0);

  AddPrize(popup, panel);
  // A local copy of the style, so the outline set below applies to this text alone.
  TextStyle praise = Lettering::Outlined(96, Rgb(0xa8480f)).Colored(Palette::Gold);
  praise.outline = 0.06f;
  Kit::Text(panel, "Praise", "Well done!", Place::At({0, 268}, {800, 116}), praise);
  AddButtons(popup, panel);
  AddHeroine(panel, Mood::Happy);
  // Hung on the popup's object and not on the panel, so it is not shifted with the panel.
  meta::Celebration::AddConfetti(object);
}

}  // namespace lunora::match3
