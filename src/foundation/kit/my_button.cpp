#include "foundation/kit/my_button.h"

#include "engine/audio/audio.h"
#include "foundation/audio/sounds.h"
#include "foundation/player/user_data_manager.h"

namespace lunora::inline foundation {

void MyButton::Start() {
  // The music setting decides, not the sound setting; it is read once.
  const auto player = UserDataManager::Instance();
  if (player && player->UserData.settings.music_volume >= 1) isClickSound = true;
}

void MyButton::Submit() {
  if (!interactable) return;
  onClick();
  if (isClickSound) Audio::Play(Sounds::Sfx_Btn_Click);
}

void MyButton::OnClick(const PointerEvent&) {
  Submit();
  if (animations) animations->Play(kClickClip);
  Service<ButtonEvents>().clicked(Object().name);
}

}  // namespace lunora::inline foundation
