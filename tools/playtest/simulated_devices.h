#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "engine/device/speaker.h"
#include "platform/desktop/desktop_system.h"
#include "platform/desktop/system_clock.h"

namespace lunora::playtest {

/// A clock that starts at the present and then moves only when it is told to.
class SimulatedClock : public Clock {
 public:
  void Advance(double seconds) { elapsed_ += seconds; }
  double SteadySeconds() const override { return elapsed_; }
  double UnixSeconds() const override { return start_ + elapsed_; }

 private:
  double start_ = platform::SystemClock().UnixSeconds();
  std::atomic<double> elapsed_ = 0;
};

/// Notes what would have been heard, by name.
class RecordingSpeaker : public SilentSpeaker {
 public:
  std::vector<std::string> clips;
  std::string music;

  void PlayClip(const std::filesystem::path& file, float) override { clips.push_back(file.stem()); }
  void LoopMusic(const std::filesystem::path& file) override { music = file.stem(); }
  void StopMusic() override { music.clear(); }
};

/// Notes what would have reached the desktop.
class RecordingSystem : public platform::DesktopSystem {
 public:
  std::string clipboard;
  std::vector<std::string> links;
  int vibrations = 0;

  void SetClipboard(const std::string& text) override { clipboard = text; }
  void OpenLink(const std::string& url) override { links.push_back(url); }
  void Vibrate() override { ++vibrations; }
};

}  // namespace lunora::playtest
