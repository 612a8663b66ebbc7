/*
 * Builds the pre-play popup from top to bottom: goals, bonuses, then the row of buttons, with a
 * backdrop for when it opens over a level. Much of it is left for `PopupPrePlay::InitUI`, which
 * writes the title, fills the bonus group and decides whether the backdrop and the refill button
 * show. The stored references are how it reaches them.
 */
#include "foundation/kit/controls.h"
#include "foundation/kit/window.h"
#include "match3/hud/level_pictures.h"
#include "match3/hud/targets_group.h"
#include "match3/popups/heroine.h"
#include "match3/popups/popup_pre_play.h"

namespace lunora::match3 {
namespace {

void AddHeading(GameObject& panel, std::string text, float y) {
  Kit::Text(panel, "Heading", std::move(text), Place::At({0, y}, {800, 56}), Lettering::Ink(44));
}

void AddButtons(PopupPrePlay& popup, GameObject& panel) {
  // With both buttons showing, the row needs 390 + 24 + 420 = 834 of its 860.
  GameObject& row =
      Kit::Group(panel, "Buttons", Place::At({0, -322}, {860, 144}), LayoutGroup::kOneRow, {24, 0})
          .Object();
  MyButton& refill =
      Kit::TextButton(row, "refillLiveButton", "<sprite name=\"ad\"> +5 <sprite name=\"heart\">",
                      Place::At({0, 0}, {390, 144}), Kit::Tone::Orange);
  refill.onClick.Connect(popup, &PopupPrePlay::OnRefillLiveButtonClicked);
  popup.refillLiveButton = refill.Object();
  popup.playButton = Kit::TextButton(row, "playButton", "Play", Place::At({0, 0}, {420, 144}));
  popup.playButton->onClick.Connect(popup, &PopupPrePlay::OnPlayButtonClicked);
}

}  // namespace

void BuildPopupPrePlay(GameObject& object) {
  auto& popup = object.Add<PopupPrePlay>();
  popup.gameBg = AddLevelBackdrop(object, "gameBg");
  // The fader sits on the backdrop itself, so it affects the opacity of that alone and not of the
  // window.
  auto& fader = popup.gameBg->Add<Animator>();
  fader.idle = "fade";
  fader.Define(fader.idle).Animate(*popup.gameBg, Property::Opacity, {{0, 0}, {0.3f, 1}});

  // The title is empty here because the level number is known when the popup opens.
  const auto [panel, title] = Kit::WindowPopup(popup, "", {980, 900});
  popup.titleText = title;

  AddHeading(panel, "Goals", 340);
  popup.missionGroup =
      Kit::Picture(panel, "missionGroup", "UI/inset", Place::At({0, 190}, {830, 236})).Object();
  AddTargetsGroup(*popup.missionGroup, "Goals", Place::Fill(), TargetType::PrePlay);

  AddHeading(panel, "Start with a bonus", 26);
  // Left empty: `InitUI` adds one slot for each entry of the player's `bonusData`, and the group
  // sets them in a row 56 apart.
  popup.bonusGroup = Kit::Group(panel, "bonusGroup", Place::At({0, -112}, {760, 220}),
                                LayoutGroup::kOneRow, {56, 0})
                         .Object();

  AddButtons(popup, panel);
  popup.closeButton = Kit::CloseButton(panel);
  popup.closeButton->onClick.Connect(popup, &PopupPrePlay::OnClose);
  // Called once, after the content is in place; the shift of the panel carries the content with
  // it.
  AddHeroine(panel, Mood::Calm);
}

}  // namespace lunora::match3
