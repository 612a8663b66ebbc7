/*
 * Copies the player's two volume settings to the mixer and starts or stops the main music.
 */
#include "foundation/audio/sounds.h"

#include "engine/audio/audio.h"
#include "foundation/player/user_data_manager.h"

namespace lunora::inline foundation {

void Sounds::ApplyVolumes() {
  const UserSettingOOP& settings = UserDataManager::Instance()->UserData.settings;
  Audio::SetMusicVolume(static_cast<float>(settings.music_volume));
  Audio::SetSoundVolume(static_cast<float>(settings.sound_vfx_volume));
}

void Sounds::PlaySound() {
  ApplyVolumes();
  // Reads back the volume that was just applied, so ApplyVolumes has to run first.
  if (Audio::MusicVolume() > 0) Audio::PlayMusic(Music_Main);
}

void Sounds::PauseSound() {
  Audio::StopMusic();
}

}  // namespace lunora::inline foundation
