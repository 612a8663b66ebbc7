#include "platform/sdl/sdl_speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "engine/core/log.h"
#include "platform/sdl/sdl_handle.h"

namespace lunora::platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 24;
constexpr int kFadeInMilliseconds = 600;
constexpr int kFadeOutMilliseconds = 100;
/// Several clips at once would otherwise add up to more than the device can play.
constexpr float kHeadroom = 0.7f;

int ToMixer(float volume) {
  return static_cast<int>(volume * kHeadroom * MIX_MAX_VOLUME);
}

/// Clips are decoded on first use and kept; music is streamed.
class SdlSpeaker : public Speaker {
 public:
  SdlSpeaker() {
    if (!audio_.IsRunning() ||
        Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
      throw std::runtime_error(SDL_GetError());
    }
    Mix_AllocateChannels(kVoices);
    Mix_VolumeMusic(ToMixer(1));
  }

  ~SdlSpeaker() override {
    Mix_HaltMusic();
    music_.reset();
    clips_.clear();
    Mix_CloseAudio();
  }

  void PlayClip(const std::filesystem::path& file, float volume) override {
    const auto [clip, fresh] = clips_.try_emplace(file, nullptr, Mix_FreeChunk);
    if (fresh) clip->second.reset(Loaded(Mix_LoadWAV(file.c_str()), file));
    if (!clip->second) return;
    // With every voice busy, the oldest sound gives way.
    int voice = Mix_GroupAvailable(-1);
    if (voice < 0) voice = Mix_GroupOldest(-1);
    Mix_Volume(voice, ToMixer(volume));
    Mix_PlayChannel(voice, clip->second.get(), 0);
  }

  void LoopMusic(const std::filesystem::path& file) override {
    // Freeing a tune that is still fading out would wait for its end.
    Mix_HaltMusic();
    music_.reset(Loaded(Mix_LoadMUS(file.c_str()), file));
    if (music_) Mix_FadeInMusic(music_.get(), -1, kFadeInMilliseconds);
  }

  void StopMusic() override { Mix_FadeOutMusic(kFadeOutMilliseconds); }
  void SetMusicVolume(float volume) override { Mix_VolumeMusic(ToMixer(volume)); }

  void SetPaused(bool paused) override {
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    paused ? Mix_Pause(-1) : Mix_Resume(-1);
  }

 private:
  template <class T>
  static T* Loaded(T* sound, const std::filesystem::path& file) {
    if (!sound) Log::Error("{} is damaged: {}", file.string(), SDL_GetError());
    return sound;
  }

  SdlSubsystem audio_{SDL_INIT_AUDIO};
  std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>> clips_;
  std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music_{nullptr, Mix_FreeMusic};
};

}  // namespace

std::shared_ptr<Speaker> OpenSpeaker() {
  try {
    return std::make_shared<SdlSpeaker>();
  } catch (const std::runtime_error& error) {
    Log::Warn("Playing without sound: {}", error.what());
    return std::make_shared<SilentSpeaker>();
  }
}

}  // namespace lunora::platform
