#pragma once

#include <filesystem>

namespace lunora::inline engine {

/// The device's sound. Volumes run from 0 to 1.
class Speaker {
 public:
  virtual ~Speaker() = default;

  virtual void PlayClip(const std::filesystem::path& file, float volume) = 0;
  virtual void LoopMusic(const std::filesystem::path& file) = 0;
  virtual void StopMusic() = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual void SetPaused(bool paused) = 0;
};

/// Stands in where there is no sound device.
class SilentSpeaker : public Speaker {
 public:
  void PlayClip(const std::filesystem::path&, float) override {}
  void LoopMusic(const std::filesystem::path&) override {}
  void StopMusic() override {}
  void SetMusicVolume(float) override {}
  void SetPaused(bool) override {}
};

}  // namespace lunora::inline engine
