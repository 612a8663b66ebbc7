#include "engine/audio/audio.h"
#include "foundation/audio/sounds.h"
#include "foundation/kit/kit.h"
#include "foundation/kit/style.h"
#include "foundation/kit/window.h"
#include "foundation/lists/button_toggle.h"
#include "foundation/player/user_data_manager.h"
#include "foundation/tutorial/basic_tutorial_manager.h"
#include "match3/menus/animation_manager.h"
#include "match3/menus/level_menus.h"
#include "match3/popups/popup_confirm_quit.h"

namespace lunora::match3 {
namespace {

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
    volume = volume == 0 ? 1 : 0;
    Sounds::ApplyVolumes();
  }

  void OnToggleMusic() {
    int& volume = PlayerSettings().music_volume;
    volume = volume == 0 ? 1 : 0;
    Sounds::ApplyVolumes();
    if (volume > 0) Audio::PlayMusic(Sounds::Music_Game);
  }

  void OnToggleVibrate() { PlayerSettings().is_vibration = !PlayerSettings().is_vibration; }

 private:
  /// After `Awake`, in which each toggle switches itself on, and before the first draw.
  void OnEnable() override { StartRoutine(IEShowSettings()); }

  Routine IEShowSettings() {
    co_await EndOfFrame();
    sound->Toggle(PlayerSettings().sound_vfx_volume != 0);
    music->Toggle(PlayerSettings().music_volume != 0);
    vibrate->Toggle(PlayerSettings().is_vibration);
  }
};

ButtonToggle& AddToggle(PauseSettings& settings, std::string name, std::string_view glyph, float x,
                        void (PauseSettings::*handler)()) {
  GameObject& object = settings.Object().AddChild(name, Place::At({x, 105}, {160, 164}));
  auto& button = object.Add<MyButton>();
  button.isClickSound = true;
  button.onClick.Connect(settings, handler);
  auto& toggle = object.Add<ButtonToggle>();
  toggle.On = Kit::Picture(object, "On", "UI/button_blue", Place::Fill()).Object();
  toggle.Off = Kit::Picture(object, "Off", "UI/button_cream", Place::Fill()).Object();
  Kit::Picture(object, "Glyph", glyph, Place::At({0, 8}, {100, 100}));
  Kit::Picture(*toggle.Off, "Mark", "Board/goal_missed", Place::At({66, 66}, {68, 68}));
  Kit::Text(object, "Caption", std::move(name), Place::At({0, -116}, {200, 50}),
            Lettering::Ink(38));
  return toggle;
}

}  // namespace

GameObject& BuildPauseMenu(GameObject& canvas) {
  const auto [menu, panel, title] = AddLevelMenu(canvas, "MenuPause", "Menu", {840, 620});
  Kit::CloseButton(panel).onClick.Connect(menu, &AnimationManager::Play);

  auto& settings = panel.Add<PauseSettings>();
  settings.sound =
      AddToggle(settings, "Sound", "UI/glyph_sound", -230, &PauseSettings::OnToggleSound);
  settings.music = AddToggle(settings, "Music", "UI/glyph_music", 0, &PauseSettings::OnToggleMusic);
  settings.vibrate =
      AddToggle(settings, "Vibrate", "UI/glyph_vibration", 230, &PauseSettings::OnToggleVibrate);

  // The guided tutorial waits for its level to be won.
  const bool mayLeave = !BasicTutorialManager::Instance()->isOnTutorial;
  Kit::TextButton(panel, "Play", "Continue", Place::At({mayLeave ? 150 : 0, -165}, {380, 140}))
      .onClick.Connect(menu, &AnimationManager::Play);
  if (mayLeave) {
    Kit::TextButton(panel, "Leave", "Leave", Place::At({-200, -165}, {280, 140}), Kit::Tone::Red)
        .onClick.Connect(menu, [&menu = menu] {
          menu.Play();
          PopupConfirmQuit::Show();
        });
  }
  return menu.Object();
}

}  // namespace lunora::match3
