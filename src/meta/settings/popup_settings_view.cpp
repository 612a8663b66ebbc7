/*
 * Builds the settings window: three switches, a name row, an ID row and a footer. Each helper
 * creates its controls, connects them to the popup's handlers and stores the references that the
 * handlers later write to. The faces and texts set here are placeholders until
 * PopupSettings::InitUI fills them from the player's record. BuildPopupSettings adds the popup
 * component first, because every helper needs it.
 */
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "foundation/kit/controls.h"
#include "foundation/kit/kit.h"
#include "foundation/kit/switch.h"
#include "foundation/kit/window.h"
#include "meta/settings/popup_settings.h"
#include "meta/settings/privacy_policy.h"
#include "meta/tooltips/tooltip_mouse_hover.h"

namespace lunora::meta {
namespace {

using Kit::Tone;

// Shared by the name's display and its editor, so text and button keep their places when one
// replaces the other. The ID row uses them too.
const Place kRowValue = Place::At({20, 0}, {600, 88});
const Place kRowButton = Place::Pinned(Anchor::Right, {-70, -2}, {110, 110});

MyButton& AddSwitch(GameObject& panel, std::string name, int column, std::string_view setting,
                    std::string caption) {
  // The last argument draws the face as switched on whatever the record says; ApplySettings
  // corrects it.
  const Kit::SwitchFace face = Kit::AddSwitchFace(
      panel, std::move(name), Kit::SwitchPlace(column, 196), setting, std::move(caption), true);
  auto& button = face.plate.Object().Add<MyButton>();
  // Keeps the parts of the face on the button, from where AddSwitches copies them into the popup.
  button.image = face.plate;
  button.icon = face.glyph;
  button.label = face.caption;
  return button;
}

std::array<SpritePtr, 2> OffAndOn(std::string_view setting) {
  // Off must come first, because ApplySettings indexes the pair with a bool.
  return {Resources::LoadSprite(Kit::SwitchGlyph(setting, false)),
          Resources::LoadSprite(Kit::SwitchGlyph(setting, true))};
}

void AddSwitches(PopupSettings& popup, GameObject& panel) {
  // These two plates are shared by all three switches: green for on, cream for off.
  popup.activeButtonSpriteImage = Resources::LoadSprite("UI/button_green");
  popup.deActiveButtonSpriteImage = Resources::LoadSprite("UI/button_cream");
  popup.onOffSpriteMusic = OffAndOn("music");
  popup.onOffSpriteSound = OffAndOn("sound");
  popup.onOffSpriteVibration = OffAndOn("vibration");

  MyButton& sound = AddSwitch(panel, "OnToggleSound", -1, "sound", "Sound");
  sound.onClick.Connect(popup, &PopupSettings::OnToggleSound);
  popup.buttonSoundImage = sound.image;
  popup.iconButtonSound = sound.icon;
  popup.soundCaption = sound.label;

  MyButton& music = AddSwitch(panel, "OnToggleMusic", 0, "music", "Music");
  music.onClick.Connect(popup, &PopupSettings::OnToggleMusic);
  popup.buttonMusicImage = music.image;
  popup.iconButtonMusic = music.icon;
  popup.musicCaption = music.label;

  // Has no caption yet, since ApplySettings writes one that depends on the state.
  MyButton& vibration = AddSwitch(panel, "OnToggleVibrate", 1, "vibration", "");
  vibration.onClick.Connect(popup, &PopupSettings::OnToggleVibrate);
  popup.buttonVibrationImage = vibration.image;
  popup.iconButtonVibration = vibration.icon;
  popup.vibrate = vibration.label;
}

GameObject& AddRow(GameObject& panel, const std::string& caption, float y) {
  // The caption also serves as the name of the row's object.
  GameObject& row =
      Kit::Picture(panel, caption, "UI/inset", Place::At({0, y}, {960, 136})).Object();
  Kit::Text(row, "Caption", caption, Place::Pinned(Anchor::Left, {110, 0}, {150, 60}),
            Lettering::Ink(42).Colored(Palette::DarkRed).Aligned(Anchor::Left));
  return row;
}

/// A label for text that is not ours, in which markup does nothing.
Label& AddValue(GameObject& parent, std::string name, float size) {
  Label& label =
      Kit::Text(parent, std::move(name), "", kRowValue, Lettering::Ink(size).Aligned(Anchor::Left));
  label.richText = false;
  return label;
}

void AddName(PopupSettings& popup, GameObject& row) {
  // Display and editor both fill the row and so overlap. ShowName and OnChangeDisplayNameClicked
  // keep just one of them active.
  popup.nameDisplay = row.AddChild("nameDisplay", Place::Fill());
  popup._nameDisplayText = AddValue(*popup.nameDisplay, "_nameDisplayText", 46);
  MyButton& edit = Kit::IconButton(*popup.nameDisplay, "OnChangeDisplayNameClicked",
                                   "UI/glyph_edit", kRowButton, Tone::Blue);
  edit.onClick.Connect(popup, &PopupSettings::OnChangeDisplayNameClicked);
  AddHoverTip(edit, "Change name", "Other players see it on the leaderboards.");

  popup.nameEditor = row.AddChild("nameEditor", Place::Fill());
  popup._nameDisplayInputText = Kit::Field(*popup.nameEditor, "_nameDisplayInputText", kRowValue);
  popup._nameDisplayInputText->onEndEdit.Connect(popup, [&popup](const std::string&) {
    // Editing can also end without Enter, for instance when the field loses focus. Nothing is
    // saved then, and the editor stays open until Enter or the tick confirms.
    if (Input::KeyDown(Key::Enter)) popup.OnConfirmDisplayNameClicked();
  });
  Kit::IconButton(*popup.nameEditor, "OnConfirmDisplayNameClicked", "UI/glyph_check", kRowButton,
                  Tone::Green)
      .onClick.Connect(popup, &PopupSettings::OnConfirmDisplayNameClicked);
}

void AddDeviceId(PopupSettings& popup, GameObject& row) {
  popup.deviceIdFromUserTxt = AddValue(row, "deviceIdFromUserTxt", 32);
  MyButton& copy = Kit::IconButton(row, "CopyIDButton", "UI/glyph_copy", kRowButton, Tone::Blue);
  copy.onClick.Connect(popup, &PopupSettings::CopyIDButton);
  AddHoverTip(copy, "Copy ID", "Your progress is kept under this ID.");
}

void AddFooter(PopupSettings& popup, GameObject& panel) {
  // The buttons are 300 wide and their centres 330 apart, which leaves 30 between neighbours.
  const auto at = [](float x) { return Place::At({x, -285}, {300, 124}); };
  Kit::TextButton(panel, "OpenPolicy", "Policy", at(-330), Tone::Blue)
      .onClick.Connect(popup, &PopupSettings::OpenPolicy);
  MyButton& privacy = Kit::TextButton(panel, "PolicyButton", "Privacy", at(0), Tone::Blue);
  // The component that handles the click is added to the button's own object, so the popup needs
  // no handler for it. It opens a different settings entry from the Policy button beside it.
  privacy.onClick.Connect(privacy.Object().Add<PrivacyPolicy>(), &PrivacyPolicy::PolicyButton);
  Kit::TextButton(panel, "OnLogoutButtonClicked", "Log out", at(330), Tone::Red)
      .onClick.Connect(popup, &PopupSettings::OnLogoutButtonClicked);
}

}  // namespace

void BuildPopupSettings(GameObject& object) {
  auto& popup = object.Add<PopupSettings>();
  GameObject& panel = Kit::WindowPopup(popup, "Settings", {1100, 820}).panel;
  AddSwitches(popup, panel);
  // Rows are 136 high and their centres 152 apart, so 16 remains between them. The ID row ends at
  // -130 - 68 = -198, and the footer buttons begin at -285 + 62 = -223.
  AddName(popup, AddRow(panel, "Name", 22));
  AddDeviceId(popup, AddRow(panel, "ID", -130));
  AddFooter(popup, panel);
  // Hides through the popup class's static call, so the lambda captures nothing.
  Kit::CloseButton(panel).onClick.Connect(popup, [] { PopupSettings::Hide(); });
}

}  // namespace lunora::meta
