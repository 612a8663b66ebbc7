#include "playtest/routes.h"

#include "engine/scene/scenes.h"
#include "foundation/frame/scene_load_manager.h"
#include "playtest/screen_probe.h"

namespace lunora::playtest {
namespace {

/// Longer than the pause between two greetings.
constexpr double kQuietSeconds = 1;

}  // namespace

void GoHome(Driver& driver) {
  const auto loader = SceneLoadManager::Instance();
  if (Scenes::CurrentName() != "Main" && !loader->isTrasitioning) {
    driver.Until("loginGuestButton");
    driver.Tap("loginGuestButton");
  }
  driver.Until("Main");
  driver.RunUntil([&] { return !loader->isTrasitioning; });
  while (driver.RunUntil([] { return !OpenPopups().empty(); }, kQuietSeconds)) {
    driver.Until("closeButton");
    driver.Tap("closeButton");
    driver.Wait(0.3);
  }
}

}  // namespace lunora::playtest
