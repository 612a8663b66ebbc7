#pragma once

#include <string_view>

/// Sounds and music by name: the name X is the resource "Sounds/X.ogg".
namespace lunora::inline engine::Audio {

/// Plays a clip once, at `volume` times the sound volume.
void Play(std::string_view name, float volume = 1);
/// Plays a clip once at `volume`, for a source that keeps a volume of its own.
void PlayAtVolume(std::string_view name, float volume);

/// Loops a tune in place of the last. The one that is playing plays on.
void PlayMusic(std::string_view name);
void StopMusic();

float SoundVolume();
void SetSoundVolume(float volume);
float MusicVolume();
void SetMusicVolume(float volume);

}  // namespace lunora::inline engine::Audio
