/*
 * Turns the two reasons for a pause, lost focus and a cover, into one paused state, and tells the
 * rest of the engine only when that state changes.
 */
#include "engine/application.h"

#include "engine/app_state.h"
#include "engine/device/speaker.h"
#include "engine/resources/prefs.h"
#include "engine/scene/stage.h"
#include "engine/ui/pointer_router.h"

namespace lunora::inline engine {

// `reason` is one of the fields that IsPaused reads, so the old state is taken before it is set.
// Losing focus while covered notifies nobody.
void AppState::Change(bool& reason, bool value) {
  const bool wasPaused = IsPaused();
  reason = value;
  if (IsPaused() == wasPaused) return;
  Service<PointerRouter>().Cancel();
  Service<Speaker>().SetPaused(IsPaused());
  Service<Stage>().NotifyPause(IsPaused());
  // A paused app may be killed without another frame.
  Prefs::Save();
}

void Application::Cover(bool covered) {
  Service<AppState>().SetCovered(covered);
}

bool Application::IsPaused() {
  return Service<AppState>().IsPaused();
}

void Application::Quit() {
  Service<AppState>().wantsToQuit = true;
}

}  // namespace lunora::inline engine
