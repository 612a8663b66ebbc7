#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/guard.h"
#include "engine/device/speaker.h"
#include "engine/device/typeface.h"
#include "engine/engine.h"
#include "engine/input/input_state.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "platform/desktop/curl_http_client.h"
#include "platform/desktop/file_storage.h"
#include "playtest/temporary_folder.h"

namespace lunora {

/// Every character is half as wide as it is high, so that layouts can be worked out by hand.
class BlockTypeface : public Typeface {
 public:
  float Advance(char32_t) override { return 0.5f; }
  GlyphBitmap Render(char32_t, int pixelSize, int) override {
    const glm::ivec2 size{pixelSize / 2, pixelSize};
    return {size, {0, pixelSize}, std::vector<std::uint8_t>(std::size_t(size.x) * size.y, 255)};
  }
};

/// A running engine with an empty scene on a 1920 x 1080 screen, and none of the game.
class EngineTest : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  EngineTest() {
    Services& devices = engine.Devices();
    devices.Provide<Storage>(std::make_shared<platform::FileStorage>(folder.Path()));
    devices.Provide<HttpClient>(std::make_shared<platform::CurlHttpClient>());
    devices.Provide<Speaker>(std::make_shared<SilentSpeaker>());
    devices.Provide<Typeface>(std::make_shared<BlockTypeface>());
  }

  void Frame() { engine.Frame(kFrame); }
  void Run(double seconds) {
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) Frame();
  }

  void LoadScene(Builder build) {
    Scenes::Register("test", std::move(build));
    Scenes::Load("test");
    Frame();
  }

  /// Comes down at `from` and lifts at `to`, all between two frames as a quick hand does.
  void Swipe(Vec2 from, Vec2 to) {
    InputState& input = Service<InputState>();
    input.FingerDown(0, from);
    input.FingerMove(0, to);
    input.FingerUp(0, to);
    Run(3 * kFrame);
  }
  void Tap(const GameObject& object) {
    Swipe(object.ScreenRect().Centre(), object.ScreenRect().Centre());
  }

  /// What has happened since the last look.
  std::vector<std::string> Happened() { return std::exchange(log, {}); }
  auto Note(std::string what) {
    return [this, what] { log.push_back(what); };
  }

  std::vector<std::string> log;
  playtest::TemporaryFolder folder;
  Engine engine;
};

}  // namespace lunora
