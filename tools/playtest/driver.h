#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "app/game.h"
#include "platform/sdl/window.h"
#include "playtest/options.h"
#include "playtest/simulated_devices.h"
#include "playtest/temporary_folder.h"

namespace lunora::playtest {

/// Plays the real game on a simulated clock, with no window unless asked for one. Points are the
/// engine's: pixels from the lower left. What cannot be done throws.
class Driver {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;
  static constexpr double kPatience = 30;

  explicit Driver(Options options);

  const Options& GetOptions() const { return options_; }
  Engine& GetEngine();
  RecordingSpeaker& Heard() { return *speaker_; }
  RecordingSystem& Device() { return *system_; }

  /// Runs after every frame.
  std::function<void()> afterFrame;

  void Frame(double seconds = kFrameSeconds);
  void Wait(double seconds);
  /// Runs until `condition` holds, for at most `seconds`, and tells whether it did.
  bool RunUntil(const std::function<bool()>& condition, double seconds = kPatience);
  /// Runs until `name` is the scene, an open popup, the level's state, or a button at rest.
  void Until(std::string_view name, double seconds = kPatience);

  void Tap(std::string_view name);
  void Tap(Vec2 point) { Hold(point, 0); }
  void Hold(Vec2 point, double seconds);
  void Drag(Vec2 from, Vec2 to, double seconds);
  /// Moves two fingers `pixels` further apart about the middle of the screen.
  void Pinch(float pixels);
  void Press(std::string key);
  void Type(std::string_view text);

  void SetFocused(bool focused);
  /// Gives the screen another size, as a window dragged larger or a phone turned would.
  void Resize(glm::ivec2 size);
  /// Moves the wall clock on without playing that time.
  void Skip(double seconds) { Frame(seconds); }
  void Shot(const std::filesystem::path& file);

  bool IsRunning() const { return game_.has_value(); }
  /// Ends the game in good order.
  void Quit();
  /// Ends it with no notice, as a crash would.
  void Kill() { game_.reset(); }
  /// Starts it again on the same data and the same clock.
  void Launch();

 private:
  void AwaitReplies();
  platform::Window& OpenWindow();

  Options options_;
  std::optional<TemporaryFolder> temporaryData_;
  std::shared_ptr<SimulatedClock> clock_ = std::make_shared<SimulatedClock>();
  std::shared_ptr<RecordingSpeaker> speaker_ = std::make_shared<RecordingSpeaker>();
  std::shared_ptr<RecordingSystem> system_ = std::make_shared<RecordingSystem>();
  /// Opened for the first picture, or the first frame when the options ask for a window.
  std::optional<platform::Window> window_;
  std::optional<app::Game> game_;
  bool networkIsSlow_ = false;
  int framesUnshown_ = 0;
};

}  // namespace lunora::playtest
