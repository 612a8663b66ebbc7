#pragma once

#include <array>

#include "engine/ui/text_input.h"
#include "foundation/kit/my_button.h"
#include "foundation/popups/popups.h"

namespace lunora::meta {

/// Switches the music, the sounds and the vibration, renames the player and logs out. It changes
/// the record in place, and the next save keeps it.
class PopupSettings : public Popup<PopupSettings> {
 public:
  static constexpr PopupTemplate kTemplate{"Prefabs/Popups/PopupSettings", PopupCanvas::Four};
  /// Why the player is still logged in after asking to log out.
  static constexpr char kUnsaved[] = "Progress not saved. Free some space and try again.";

  Ref<Label> deviceIdFromUserTxt;
  Ref<Image> buttonMusicImage;
  Ref<Image> buttonSoundImage;
  Ref<Image> buttonVibrationImage;
  Ref<Image> iconButtonMusic;
  Ref<Image> iconButtonSound;
  Ref<Image> iconButtonVibration;
  Ref<Label> musicCaption;
  Ref<Label> soundCaption;
  Ref<Label> vibrate;
  SpritePtr activeButtonSpriteImage;
  SpritePtr deActiveButtonSpriteImage;
  /// Off, then on.
  std::array<SpritePtr, 2> onOffSpriteMusic;
  std::array<SpritePtr, 2> onOffSpriteSound;
  std::array<SpritePtr, 2> onOffSpriteVibration;
  Ref<Label> _nameDisplayText;
  Ref<TextInput> _nameDisplayInputText;
  /// The name with its pencil, and the field with its tick. One shows at a time.
  Ref<GameObject> nameDisplay;
  Ref<GameObject> nameEditor;

  void InitUI();
  void OnToggleMusic();
  void OnToggleSound();
  void OnToggleVibrate();
  void OnChangeDisplayNameClicked();
  void OnConfirmDisplayNameClicked();
  void OnLogoutButtonClicked();
  void CopyIDButton();
  void OpenPolicy();

 private:
  /// Brings the volumes and the three faces in line with the record.
  void ApplySettings();
  void ShowName();
};

void BuildPopupSettings(GameObject& object);

}  // namespace lunora::meta
