/*
 * Plays clips and music through the Speaker service, by name. The volumes, the current tune and
 * the files found so far live in one Desk for each game, so a new game starts afresh. Sound volume
 * is applied as a clip starts, while music volume goes to the speaker at once.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include <utility>

#include <fmt/format.h>

#include <map>

#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/device/speaker.h"
#include "engine/resources/resources.h"

namespace lunora::inline engine::Audio {
namespace {

/// Copies of a clip that start closer together than this only add up and distort.
constexpr double kRepeatSeconds = 0.05;

struct Sound {
  std::optional<std::filesystem::path> file;
  // Below zero, so that a clip can play even at time 0: 0 - (-1) is well over the repeat gap.
  double lastPlayed = -1;
};

struct Desk {
  std::map<std::string, Sound, std::less<>> sounds;
  std::string music;
  float soundVolume = 1;
  float musicVolume = 1;
};

// Looks a name up in the resources once and keeps the answer, even an empty one. The reference
// stays good as sounds are added, since a std::map does not move its entries.
Sound& SoundNamed(std::string_view name) {
  auto& sounds = Service<Desk>().sounds;
  const auto known = sounds.find(name);
  if (known != sounds.end()) return known->second;
  const Sound sound{Resources::Require(fmt::format("Sounds/{}.ogg", name))};
  return sounds.emplace(name, sound).first->second;
}

}  // namespace

void Play(std::string_view name, float volume) {
  PlayAtVolume(name, volume * SoundVolume());
}

void PlayAtVolume(std::string_view name, float volume) {
  Sound& sound = SoundNamed(name);
  // A clip played at 1.00 s is dropped at 1.03 s and plays again at 1.06 s. A dropped one does not
  // move lastPlayed, so steady requests cannot silence it for good.
  if (!sound.file || volume <= 0 || Time::Real() - sound.lastPlayed < kRepeatSeconds) return;
  sound.lastPlayed = Time::Real();
  Service<Speaker>().PlayClip(*sound.file, volume);
}

void PlayMusic(std::string_view name) {
  // Stores the new name and compares the old one, so asking for the current tune does not restart
  // it.
  if (std::exchange(Service<Desk>().music, std::string(name)) == name) return;
  if (const auto& file = SoundNamed(name).file) Service<Speaker>().LoopMusic(*file);
}

void StopMusic() {
  // Without this, PlayMusic would take the stopped tune for the one still playing.
  Service<Desk>().music.clear();
  Service<Speaker>().StopMusic();
}

float SoundVolume() {
  return Service<Desk>().soundVolume;
}

void SetSoundVolume(float volume) {
  Service<Desk>().soundVolume = std::clamp(volume, 0.f, 1.f);
}

float MusicVolume() {
  return Service<Desk>().musicVolume;
}

void SetMusicVolume(float volume) {
  Service<Desk>().musicVolume = std::clamp(volume, 0.f, 1.f);
  Service<Speaker>().SetMusicVolume(MusicVolume());
}

}  // namespace lunora::inline engine::Audio
