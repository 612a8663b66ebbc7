#include "playtest/routes.h"

#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "foundation/frame/scene_load_manager.h"
#include "playtest/bot/board_hands.h"
#include "playtest/bot/level_player.h"
#include "playtest/screen_probe.h"

namespace lunora::playtest {
namespace {

/// Longer than the pause between two greetings.
constexpr double kQuietSeconds = 1;
constexpr double kDragSeconds = 0.3;

// As fractions of the screen.
const Vec2 kBesideEverything{0.23f, 0.97f};
const Vec2 kBackCorner{0.5f, 0.83f};
const Vec2 kMiddleOfTheFloor{0.5f, 0.33f};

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

void ObeyTutorial(Driver& driver) {
  if (BoardTakesMoves() && !FindTappable("Play")) return void(PlayLevel(driver));
  // The tutorial hides the close of the first level's popup, and goes on at home after the win: so
  // the next level's popup is closed rather than played.
  for (const char* button :
       {"loginGuestButton", "Play", "QuitGame", "yesButton", "refillLiveButton", "closeButton",
        "playButton", "playMatch3Btn", "shopBtn", "cottage.bed", "confirmBtn",
        "buttonPopupInventory", "buttonConfirmAdjustFurn"}) {
    if (FindTappable(button)) return driver.Tap(button);
  }
  const Vec2 screen = Screen::Size();
  if (!FindTappable("CopyAdjustFurn")) return driver.Tap(screen * kBesideEverything);
  driver.Drag(screen * kBackCorner, screen * kMiddleOfTheFloor, kDragSeconds);
}

}  // namespace lunora::playtest
