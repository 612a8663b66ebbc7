/*
 * Runs the settings popup on top of the player's record. Each switch changes the record first and
 * then calls ApplySettings, which reads it back and updates the audio volumes and the button
 * faces, so the screen holds no state of its own. InitUI does the same for a fresh popup and must
 * run after the view has filled the references. The name row swaps between a display and an
 * editor, and only a confirmed name reaches the record.
 */
#include "meta/settings/popup_settings.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/device/system.h"
#include "foundation/audio/sounds.h"
#include "foundation/frame/scene_load_manager.h"
#include "foundation/frame/settings.h"
#include "foundation/kit/switch.h"
#include "foundation/player/user_data_manager.h"
#include "foundation/popups/toast.h"
#include "online/record/server_record.h"

namespace lunora::meta {
namespace {

UserDataManager& Player() {
  return *UserDataManager::Instance();
}
UserSettingOOP& Switches() {
  return Player().UserData.settings;
}

// Volumes act as switches here: 0 becomes 1, and any positive value becomes 0. A stored 5 would go
// to 0 and then to 1, not back to 5.
void Flip(int& volume) {
  volume = volume <= 0 ? 1 : 0;
}

}  // namespace

void PopupSettings::InitUI() {
  deviceIdFromUserTxt->text = Player().UserData.deviceId;
  ShowName();
  ApplySettings();
}

void PopupSettings::ApplySettings() {
  const UserSettingOOP& settings = Switches();
  Audio::SetMusicVolume(static_cast<float>(settings.music_volume));
  Audio::SetSoundVolume(static_cast<float>(settings.sound_vfx_volume));

  const auto face = [this](bool on) {
    return on ? activeButtonSpriteImage : deActiveButtonSpriteImage;
  };
  const bool music = settings.music_volume > 0;
  buttonMusicImage->sprite = face(music);
  // The bool is the index: false picks element 0, the off picture, and true element 1.
  iconButtonMusic->sprite = onOffSpriteMusic[music];
  const bool sound = settings.sound_vfx_volume > 0;
  buttonSoundImage->sprite = face(sound);
  iconButtonSound->sprite = onOffSpriteSound[sound];

  const bool vibration = settings.is_vibration;
  buttonVibrationImage->sprite = face(vibration);
  // This caption names the state itself, unlike the music and sound captions, where only the style
  // changes.
  vibrate->text = vibration ? "Vibrate" : "Not\nvibrate";
  iconButtonVibration->sprite = onOffSpriteVibration[vibration];
  vibrate->style = Kit::SwitchLettering(vibration);
  musicCaption->style = Kit::SwitchLettering(settings.music_volume != 0);
  soundCaption->style = Kit::SwitchLettering(settings.sound_vfx_volume != 0);
}

void PopupSettings::OnToggleMusic() {
  Flip(Switches().music_volume);
  Sounds::Instance()->PlaySound();
  ApplySettings();
}

void PopupSettings::OnToggleSound() {
  Flip(Switches().sound_vfx_volume);
  ApplySettings();
}

void PopupSettings::OnToggleVibrate() {
  Switches().is_vibration = !Switches().is_vibration;
  ApplySettings();
}

// Reads the name from the record and not from the input field, so it serves both the first display
// and the return from editing.
void PopupSettings::ShowName() {
  _nameDisplayText->text = Player().UserName();
  nameDisplay->SetActive(true);
  nameEditor->SetActive(false);
}

void PopupSettings::OnChangeDisplayNameClicked() {
  nameDisplay->SetActive(false);
  nameEditor->SetActive(true);
  // Refills the field on every opening, so text left from an unconfirmed edit is dropped.
  _nameDisplayInputText->SetText(Player().UserName());
  _nameDisplayInputText->BeginEdit();
}

void PopupSettings::OnConfirmDisplayNameClicked() {
  const std::string& name = _nameDisplayInputText->Text();
  // An empty name leaves the record as it was and keeps the editor open with the field active
  // again.
  if (name.empty()) {
    Toast::Show("Name couldn't empty !");
    _nameDisplayInputText->BeginEdit();
    return;
  }
  Player().SetUserName(name);
  ShowName();
}

void PopupSettings::OnLogoutButtonClicked() {
  // The order matters: the login flag is cleared and the scene changed only once LogOut has
  // succeeded. On failure the player stays logged in and sees the reason.
  if (!online::ServerRecord::Instance()->LogOut()) return Toast::Show(kUnsaved);
  Player().SetIsLogin(false);
  SceneLoadManager::Instance()->LoadScene(SceneName::Login);
}

void PopupSettings::CopyIDButton() {
  try {
    Service<System>().SetClipboard(Player().UserData.deviceId);
    // Reached only if the clipboard call did not throw, so the toast never reports a copy that
    // failed with an exception.
    Toast::Show("Copied to Clipboard!");
  } catch (const std::exception& error) {
    Log::Error("Cannot Copy to Clipboard : {}", error.what());
  }
}

void PopupSettings::OpenPolicy() {
  Service<System>().OpenLink(Service<Settings>().policyPage);
}

}  // namespace lunora::meta
