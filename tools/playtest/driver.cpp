/*
 * Runs the game one frame at a time on a simulated clock, and turns taps, drags and keys into
 * input for it. A gesture is a series of input changes with a Frame after each, so that the game
 * meets them one by one. The game lives in an optional: Quit and Kill empty it, and GetEngine then
 * throws until Launch fills it again. The clock, speaker, system and any temporary data folder
 * belong to the Driver and outlast the game, so a relaunch carries on from them.
 */
#include "playtest/driver.h"

#include <fmt/format.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include <chrono>
#include <cmath>

#include "engine/device/http_client.h"
#include "engine/input/input_state.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "platform/desktop/folders.h"
#include "playtest/bot/level_probe.h"
#include "playtest/game_probe.h"
#include "playtest/screen_probe.h"

namespace lunora::playtest {
namespace {

constexpr long kFinger = 0;
constexpr long kSecondFinger = 1;
/// A button that never holds still, as one that pulses, counts as at rest after this many frames.
constexpr int kFramesToRest = 40;

int FramesIn(double seconds) {
  // Rounds, so that 0.3 s gives 18 frames even if the quotient falls a hair short. Less than half
  // a frame gives none.
  return static_cast<int>(std::lround(seconds / Driver::kFrameSeconds));
}

InputState& Fingers() {
  return Service<InputState>();
}

}  // namespace

Driver::Driver(Options options) : options_(std::move(options)) {
  if (options_.data.empty()) options_.data = temporaryData_.emplace().Path();
  Launch();
}

void Driver::Launch() {
  std::vector folders{platform::ShippedResourceFolder()};
  if (!options_.overlay.empty()) folders.insert(folders.begin(), options_.overlay);
  game_.emplace(app::GameSetup{options_.data, folders, options_.seed, clock_, speaker_});
  GetEngine().Devices().Provide<System>(system_);
  Screen::Resize(options_.size);
  if (options_.skipTutorial) SkipTutorial();
  Frame();
}

Engine& Driver::GetEngine() {
  if (!game_) throw std::runtime_error("the game has quit");
  return game_->GetEngine();
}

void Driver::Frame(double seconds) {
  clock_->Advance(seconds);
  GetEngine().Frame(seconds);
  AwaitReplies();
  if (options_.windowEvery > 0 && ++framesUnshown_ == options_.windowEvery) {
    framesUnshown_ = 0;
    OpenWindow().Show(GetEngine().Draw());
  }
  if (afterFrame) afterFrame();
}

void Driver::AwaitReplies() {
  // The simulated clock outruns any network, so it stops for replies; but only once for a slow one.
  HttpClient& http = Service<HttpClient>();
  if (http.IsBusy() && !networkIsSlow_) {
    const auto deadline = std::chrono::steady_clock::now() + options_.replyPatience;
    while (http.IsBusy() && std::chrono::steady_clock::now() < deadline) http.Poll(0.05);
  }
  // Stays set while a request is pending, so later frames do not wait for it again. Once the
  // client is found idle, the next request gets the full patience.
  networkIsSlow_ = http.IsBusy();
}

void Driver::Wait(double seconds) {
  for (int frames = FramesIn(seconds); frames > 0; --frames) Frame();
}

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
  // Tested before the first frame and again after the last: 1 s allows 60 frames and 61 tests, and
  // 0 s allows one test and no frame.
  for (int frames = FramesIn(seconds); !condition(); --frames) {
    if (frames <= 0) return false;
    Frame();
  }
  return true;
}

void Driver::Until(std::string_view name, double seconds) {
  Rect lastSeen;
  int framesSeen = 0;
  const auto buttonAtRest = [&] {
    const PointerTarget* button = FindTappable(name);
    framesSeen = button ? framesSeen + 1 : 0;
    if (!button) return false;
    const Rect rect = button->Object().ScreenRect();
    // At rest means the same rectangle on two checks in a row, which RunUntil makes a frame apart.
    // A button that keeps moving passes on its 41st check.
    return std::exchange(lastSeen, rect) == rect || framesSeen > kFramesToRest;
  };
  const auto reached = [&] {
    return Scenes::CurrentName() == name || IsPopupOpen(name) || LevelStateName() == name ||
           buttonAtRest();
  };
  if (!RunUntil(reached, seconds))
    throw std::runtime_error(fmt::format("no {} within {} s", name, seconds));
}

void Driver::Tap(std::string_view name) {
  // A Ref, because the press may destroy the button within the frame; the finger then lifts where
  // it went down.
  const Ref button = FindTappable(name);
  if (!button) throw std::runtime_error(fmt::format("{} {}", name, WhyNotTappable(name)));
  Vec2 point = button->Object().ScreenRect().Centre();
  Fingers().FingerDown(kFinger, point);
  Frame();
  // A finger stays with a button that is still moving in.
  if (button) point = button->Object().ScreenRect().Centre();
  Fingers().FingerUp(kFinger, point);
  Frame();
}

void Driver::Hold(Vec2 point, double seconds) {
  Fingers().FingerDown(kFinger, point);
  Frame();
  Wait(seconds);
  Fingers().FingerUp(kFinger, point);
  Frame();
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
  Fingers().FingerDown(kFinger, from);
  Frame();
  // At least one step, so that even a drag of 0 s reaches `to` before the finger lifts. 0.3 s
  // makes 18 moves, and 20 frames in all.
  const int steps = std::max(FramesIn(seconds), 1);
  for (int step = 1; step <= steps; ++step) {
    Fingers().FingerMove(kFinger,
                         Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    Frame();
  }
  Fingers().FingerUp(kFinger, to);
  Frame();
}

void Driver::Pinch(float pixels) {
  constexpr int kSteps = 12;
  constexpr float kClosest = 40;
  const auto both = [&](void (InputState::*touch)(long, Vec2), float done) {
    // Half the gap between the fingers: 200 pixels widen it from 40 to 240, and -200 narrow it
    // from 240 to 40, so the fingers never come closer than 40.
    const Vec2 reach{(kClosest + std::max(-pixels, 0.f) + pixels * done) / 2, 0};
    (Fingers().*touch)(kFinger, Screen::Size() / 2.f - reach);
    (Fingers().*touch)(kSecondFinger, Screen::Size() / 2.f + reach);
    Frame();
  };
  both(&InputState::FingerDown, 0);
  for (int step = 1; step <= kSteps; ++step)
    both(&InputState::FingerMove, static_cast<float>(step) / kSteps);
  both(&InputState::FingerUp, 1);
}

void Driver::Press(std::string key) {
  Fingers().KeyDown(key);
  Frame();
  Fingers().KeyUp(key);
  Frame();
}

void Driver::Type(std::string_view text) {
  Fingers().Type(text);
  Frame();
}

void Driver::SetFocused(bool focused) {
  GetEngine().SetFocused(focused);
  AwaitReplies();
  Frame();
}

void Driver::Resize(glm::ivec2 size) {
  // Kept in the options too, so that a later Launch and the next window use it.
  options_.size = size;
  Screen::Resize(size);
  // The next picture opens a window of the new size.
  window_.reset();
  Frame();
}

void Driver::Shot(const std::filesystem::path& file) {
  const DrawList& picture = GetEngine().Draw();
#ifdef __SANITIZE_ADDRESS__
  // The OpenGL driver is unloaded with the window, and its own lasting state then looks leaked.
  const __lsan::ScopedDisabler notOurLeaks;
#endif
  OpenWindow().Capture(picture, file);
}

platform::Window& Driver::OpenWindow() {
  if (!window_) {
    using enum platform::Window::Kind;
    window_.emplace(options_.windowEvery > 0 ? OnScreen : OffScreen, "lunora-playtest",
                    options_.size);
  }
  return *window_;
}

void Driver::Quit() {
  // Lets the engine shut down while the game still exists, a step that Kill leaves out.
  GetEngine().Quit();
  game_.reset();
}

}  // namespace lunora::playtest
