/*
 * Builds the pause menu and links its three switches to the player's stored settings. A click runs
 * a handler that changes the setting in place, and the sound and music handlers then apply the
 * volumes. In the other direction, each time the menu is enabled a routine sets the switches from
 * the settings. Both "Continue" and the close button run the same `Play` on the menu's manager.
 */
#include "engine/audio/audio.h"
#include "foundation/audio/sounds.h"
#include "foundation/kit/kit.h"
#include "foundation/kit/style.h"
#include "foundation/kit/switch.h"
#include "foundation/kit/window.h"
#include "foundation/lists/button_toggle.h"
#include "foundation/player/user_data_manager.h"
#include "match3/menus/animation_manager.h"
#include "match3/menus/level_menus.h"

namespace lunora::match3 {
namespace {

// Returned by reference, so that the handlers write to the player's own record and not to a copy.
UserSettingOOP& PlayerSettings() {
  return UserDataManager::Instance()->UserData.settings;
}

/// Ties the pause menu's three toggles to the player's settings.
class PauseSettings : public Component {
 public:
  Ref<ButtonToggle> sound;
  Ref<ButtonToggle> music;
  Ref<ButtonToggle> vibrate;

  void OnToggleSound() {
    int& volume = PlayerSettings().sound_vfx_volume;
    // The volume serves as an on/off flag: 0 becomes 1, and any other value becomes 0.
    volume = volume == 0 ? 1 : 0;
    Sounds::ApplyVolumes();
  }

  void OnToggleMusic() {
    int& volume = PlayerSettings().music_volume;
    volume = volume == 0 ? 1 : 0;
    Sounds::ApplyVolumes();
    // `volume` still refers to the setting, so this tests the new value. Going from 0 to 1 starts
    // the game music, while going to 0 leaves the silence to `ApplyVolumes`.
    if (volume > 0) Audio::PlayMusic(Sounds::Music_Game);
  }

  void OnToggleVibrate() { PlayerSettings().is_vibration = !PlayerSettings().is_vibration; }

 private:
  /// After `Awake`, in which each toggle switches itself on, and before the first draw.
  void OnEnable() override { StartRoutine(IEShowSettings()); }

  Routine IEShowSettings() {
    // The settings are read after this wait, so the switches show the values of that moment.
    co_await EndOfFrame();
    sound->Toggle(PlayerSettings().sound_vfx_volume != 0);
    music->Toggle(PlayerSettings().music_volume != 0);
    vibrate->Toggle(PlayerSettings().is_vibration);
  }
};

// Makes one switch: a button that runs `handler`, and a `ButtonToggle` on the same object with an
// "On" and an "Off" face. The two faces fill the same place and differ in the last flag.
ButtonToggle& AddToggle(PauseSettings& settings, const std::string& name, std::string_view setting,
                        int column, void (PauseSettings::*handler)()) {
  GameObject& object = settings.Object().AddChild(name, Kit::SwitchPlace(column, 70));
  auto& button = object.Add<MyButton>();
  button.isClickSound = true;
  button.onClick.Connect(settings, handler);
  auto& toggle = object.Add<ButtonToggle>();
  toggle.On = Kit::AddSwitchFace(object, "On", Place::Fill(), setting, name, true).plate.Object();
  toggle.Off =
      Kit::AddSwitchFace(object, "Off", Place::Fill(), setting, name, false).plate.Object();
  return toggle;
}

}  // namespace

GameObject& BuildPauseMenu(GameObject& canvas) {
  const auto [menu, panel, title] = AddLevelMenu(canvas, "MenuPause", "Menu", {1100, 540});
  Kit::CloseButton(panel).onClick.Connect(menu, &AnimationManager::Play);

  // Sits on the panel because `AddToggle` hangs the switches under this component's object. The
  // three references must be filled before the menu is enabled, since `IEShowSettings` uses them
  // unchecked.
  auto& settings = panel.Add<PauseSettings>();
  settings.sound = AddToggle(settings, "Sound", "sound", -1, &PauseSettings::OnToggleSound);
  settings.music = AddToggle(settings, "Music", "music", 0, &PauseSettings::OnToggleMusic);
  settings.vibrate =
      AddToggle(settings, "Vibrate", "vibration", 1, &PauseSettings::OnToggleVibrate);

  Kit::TextButton(panel, "Play", "Continue", Place::At({0, -120}, {630, 146}))
      .onClick.Connect(menu, &AnimationManager::Play);
  return menu.Object();
}

}  // namespace lunora::match3
