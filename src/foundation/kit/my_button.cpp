#include "foundation/kit/my_button.h"

#include "engine/audio/audio.h"

namespace lunora::inline foundation {

void MyButton::Start() {
  // The music setting decides, not the sound setting; it is read once.
  isClickSound = isClickSound || Audio::MusicVolume() >= 1;
}

void MyButton::Submit() {
  if (!interactable) return;
  onClick();
  if (isClickSound) Audio::Play("Sfx_Btn_Click");
}

void MyButton::OnClick(const PointerEvent&) {
  Submit();
  if (animations) animations->Play(kClickClip);
  Service<ButtonEvents>().clicked(Object().name);
}

}  // namespace lunora::inline foundation
