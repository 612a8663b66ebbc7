/*
 * Advances the game frame by frame through the services that its host provides. `Frame` updates
 * the clocks and the network, deals out input while there is focus, and then either runs a full
 * step or, when paused, resumes only the waits for transfers. The stage, the scheduler and the
 * tweener all go by the one shared `Clocks`, so its fields are set before they run. `Draw` walks
 * the scene separately, gathering quads into a list that is reused from call to call.
 */
#include "engine/engine.h"

#include <chrono>

#include "engine/app_state.h"
#include "engine/device/http_client.h"
#include "engine/motion/tweener.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/scene_walk.h"
#include "engine/render/screen.h"
#include "engine/resources/prefs.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/stage.h"
#include "engine/text/glyph_cache.h"
#include "engine/ui/pointer_router.h"

namespace lunora::inline engine {
namespace {

using Kind = Wait::Kind;

/// After a hitch the game slows down rather than jumps.
constexpr double kLongestFrame = 0.1;
constexpr auto kQuitPatience = std::chrono::seconds(3);
constexpr double kQuitPollSeconds = 0.01;

}  // namespace

// Members are destroyed after this body, so the scene goes while `services_` is still there.
Engine::~Engine() {
  Service<Stage>().Clear();
}

void Engine::Frame(double seconds) {
  Clocks& clocks = Service<Clocks>();
  ++clocks.frame;
  clocks.real += seconds;
  // A hitch of 0.5 seconds adds 0.5 to `real` but only 0.1 to `realDelta`.
  clocks.realDelta = static_cast<float>(std::min(seconds, kLongestFrame));
  // Stays 0 through a paused frame, since only `Step` sets it again.
  clocks.delta = 0;
  Service<HttpClient>().Poll(0);

  const AppState& app = Service<AppState>();
  if (app.IsFocused()) {
    InputState& input = Service<InputState>();
    input.BeginFrame();
    Guard("a touch", [&] { Service<PointerRouter>().Update(input); });
  }
  if (app.IsPaused()) {
    Service<Scheduler>().Resume({Kind::Transfer});
    if (app.IsFocused()) Service<Stage>().UpdateSystem();
  } else {
    // The scale comes after the cap, so at scale 2 a hitch can move the game by 0.2 seconds.
    Step(std::min(seconds, kLongestFrame) * clocks.scale);
  }
  Prefs::SaveIfChanged();
}

void Engine::Step(double seconds) {
  Stage& stage = Service<Stage>();
  Scheduler& scheduler = Service<Scheduler>();
  Clocks& clocks = Service<Clocks>();
  clocks.now += seconds;
  FixedSteps(seconds);

  // Has to follow `FixedSteps`, which leaves `delta` at the fixed step.
  clocks.delta = static_cast<float>(seconds);
  stage.StartQueued();
  stage.Update();
  scheduler.Resume({Kind::Time, Kind::RealTime, Kind::Condition, Kind::Transfer});
  Service<Tweener>().Update();

  // Once more, for whatever the updates, waits and tweens above have queued, so that it starts
  // before `LateUpdate`.
  stage.StartQueued();
  stage.LateUpdate();
  scheduler.Resume({Kind::EndOfFrame});
  stage.EndFrame();
}

void Engine::FixedSteps(double seconds) {
  Stage& stage = Service<Stage>();
  Service<Clocks>().delta = Time::kFixedStep;
  // What is left over is carried on: a frame of two and a half steps runs two, and a second such
  // frame runs three.
  for (unsteppedSeconds_ += seconds; unsteppedSeconds_ >= Time::kFixedStep;
       unsteppedSeconds_ -= Time::kFixedStep) {
    stage.StartQueued();
    stage.FixedUpdate();
    Service<Scheduler>().Resume({Kind::FixedStep});
  }
}

const DrawList& Engine::Draw() {
  Service<GlyphCache>().Trim();
  const float height = Screen::Size().y;
  Guard("drawing", [&] {
    SceneWalk::Run([&](Component& component, const Inherited& inherited) {
      if (inherited.tint.a <= 0) return;
      Painter painter(quads_, inherited, height);
      SceneWalk::Draw(component, painter);
    });
  });
  quads_.Flush(drawList_);
  const Ref<Camera> camera = Camera::Main();
  drawList_.background = camera ? camera->background : Camera::DefaultBackground();
  return drawList_;
}

void Engine::SetFocused(bool focused) {
  // `BeginFrame` is not called without focus, so the lifts queued here reach the game in the first
  // frame after focus returns.
  if (!focused) Service<InputState>().ReleaseAll();
  Service<AppState>().SetFocused(focused);
}

bool Engine::IsFocused() const {
  return Service<AppState>().IsFocused();
}

bool Engine::WantsToQuit() const {
  return Service<AppState>().wantsToQuit;
}

void Engine::Quit() {
  Service<Stage>().NotifyQuit();
  Prefs::Save();
  // This is time that the user waits, so it is measured on the real clock whatever the game's is.
  const auto deadline = std::chrono::steady_clock::now() + kQuitPatience;
  HttpClient& http = Service<HttpClient>();
  do {
    http.Poll(kQuitPollSeconds);
    ++Service<Clocks>().frame;
    Service<Scheduler>().Resume({Kind::Transfer});
  } while (http.IsBusy() && std::chrono::steady_clock::now() < deadline);
  // Saves again because waits resumed in the loop may have changed the prefs since the first save.
  Prefs::Save();
}

}  // namespace lunora::inline engine
