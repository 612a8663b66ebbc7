/*
 * Builds the edit panel's two sets of controls, one for adjusting a piece and one for expanding
 * the room, and connects their buttons straight to `MenuManager`. Both sets hang on one object
 * that starts hidden, and `AdjustPanel` later shows one of them at a time. The sets' plates are
 * what stops touches; the full-size parents get no pointer target, which leaves the space between
 * the plates for dragging furniture.
 */
#include "engine/ui/layout_group.h"
#include "foundation/kit/kit.h"
#include "foundation/kit/style.h"
#include "home/edit/adjust_panel.h"
#include "home/menu/menu_manager.h"

namespace lunora::home {
namespace {

using Kit::Tone;

/// Adds a picture that stops touches, so that a slip off a button does not move the furniture.
GameObject& AddPlate(GameObject& parent, std::string name, std::string_view sprite, Vec2 corner,
                     Vec2 size) {
  // Points from the corner towards the centre. With anchors that run from 0 to 1, the bottom right
  // (1, 0) gives (-0.5, 0.5) * 60 = (-30, 30), which is 30 units in from both edges.
  const Vec2 margin = (Anchor::Centre - corner) * 60.0f;
  GameObject& plate =
      Kit::Picture(parent, std::move(name), sprite, {margin, size, corner, corner, corner})
          .Object();
  plate.Add<PointerTarget>();
  return plate;
}

/// Adds a cancel and a confirm button side by side, and gives the latter.
MyButton& AddDecision(MenuManager& menu, GameObject& parent, std::string confirmName, Vec2 anchor,
                      Vec2 centre) {
  // Cancel spans -195 to -45 about `centre` and confirm -25 to 195, so the unequal offsets keep
  // the pair centred with a gap of 20.
  Kit::IconButton(parent, "CancelAdjustFurn", "UI/glyph_cross",
                  Place::Pinned(anchor, centre - Vec2(120, 0), {150, 150}), Tone::Red)
      .onClick.Connect(menu, &MenuManager::CancelAdjustFurn);
  MyButton& confirm =
      Kit::IconButton(parent, std::move(confirmName), "UI/glyph_check",
                      Place::Pinned(anchor, centre + Vec2(85, 0), {220, 150}), Tone::Green);
  confirm.onClick.Connect(menu, &MenuManager::ConfirmAdjustFurn);
  return confirm;
}

void AddTools(MenuManager& menu, AdjustPanel& panel) {
  GameObject& plate =
      AddPlate(*panel.adjustFurnBG, "Tools", "UI/plate_dark", Anchor::BottomRight, {196, 528});
  // Lifts the tools over the "Decision" plate, which is 186 high in the same corner, and leaves 14
  // between the two.
  plate.position.y += 200;
  float y = 168;
  const auto add = [&](const char* name, const char* glyph, const char* caption, Tone tone,
                       void (MenuManager::*handler)()) -> MyButton& {
    // Takes the current `y` and moves it down for the next button, giving 168, 0 and -168. The
    // order of the `add` calls is thus the order from top to bottom.
    const Place place = Place::At({0, std::exchange(y, y - 168)}, {160, 156});
    MyButton& button = Kit::IconButton(plate, name, glyph, place, tone, caption);
    button.onClick.Connect(menu, handler);
    return button;
  };
  add("RemoveAdjustFurn", "UI/glyph_store", "Store", Tone::Orange, &MenuManager::RemoveAdjustFurn);
  add("CopyAdjustFurn", "UI/glyph_copy", "Copy", Tone::Purple, &MenuManager::CopyAdjustFurn);
  panel.rotationTempFurnButton = add("rotationTempFurnButton", "UI/glyph_rotate", "Turn",
                                     Tone::Blue, &MenuManager::ChangeRotationTempFurn);
}

void AddAdjustControls(MenuManager& menu, AdjustPanel& panel) {
  GameObject& controls = panel.Object().AddChild("adjustFurnBG", Place::Fill());
  // Set before `AddTools` runs, which hangs its plate on it.
  panel.adjustFurnBG = controls;

  GameObject& title = AddPlate(controls, "Title", "UI/card", Anchor::TopLeft, {600, 150});
  panel.furnName =
      Kit::Text(title, "furnName", "", Place::At({0, 28}, {520, 60}), Lettering::Ink(46));
  panel.hint = Kit::Text(title, "hint", "", Place::At({0, -26}, {560, 44}),
                         Lettering::Ink(32).Colored(Rgb(0x7a4a2e)));

  // Has no width of its own, because `fitWidth` lets the row take it from the swatches.
  GameObject& colors =
      AddPlate(controls, "listFurnColorTransform", "UI/plate_dark", Anchor::BottomLeft, {0, 186});
  auto& row = colors.Add<LayoutGroup>(LayoutGroup::kOneRow, Vec2(12));
  row.padding = Insets::All(18);
  row.fitWidth = true;
  // Listing the colours despawns this plate's children, so nothing lasting can be put on it.
  panel.listFurnColorTransform = colors;

  AddTools(menu, panel);
  GameObject& decision =
      AddPlate(controls, "Decision", "UI/plate_dark", Anchor::BottomRight, {426, 186});
  panel.buttonConfirmAdjustFurn =
      AddDecision(menu, decision, "buttonConfirmAdjustFurn", Anchor::Centre, {0, 0});
}

void AddExpandControls(MenuManager& menu, AdjustPanel& panel) {
  GameObject& card =
      AddPlate(panel.Object(), "expandBg", "UI/panel", Anchor::BottomRight, {520, 410});
  panel.expandBg = card;
  panel.expandSize =
      Kit::Text(card, "expandSize", "", Place::At({0, 130}, {420, 56}), Lettering::Ink(42));
  panel.expandPrice =
      Kit::Text(card, "expandPrice", "", Place::At({0, 58}, {420, 76}), Lettering::Ink(58));
  // Centred 135 above the card's bottom edge, the buttons of 150 leave 60 below them.
  panel.adjustConfirmButton =
      AddDecision(menu, card, "adjustConfirmButton", Anchor::Bottom, {0, 135});
}

}  // namespace

AdjustPanel& BuildAdjustPanel(MenuManager& menu) {
  GameObject& object = menu.mainCanvas->AddChild("uiAdjutsFurn", Place::Fill());
  // Stays off until the panel is first told to show one of its modes.
  object.SetActive(false);
  auto& panel = object.Add<AdjustPanel>();
  AddAdjustControls(menu, panel);
  AddExpandControls(menu, panel);
  return panel;
}

}  // namespace lunora::home
