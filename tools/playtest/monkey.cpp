#include "playtest/monkey.h"

#include <array>

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "foundation/frame/scene_load_manager.h"
#include "foundation/tutorial/basic_tutorial_manager.h"
#include "playtest/bot/board_hands.h"
#include "playtest/bot/level_player.h"
#include "playtest/bot/level_probe.h"
#include "playtest/screen_probe.h"

namespace lunora::playtest {
namespace {

/// In the order of `Gesture`, which begins with the touches.
constexpr std::array kWeights{52, 8, 7, 5, 4, 2, 18, 2, 1, 1};
constexpr int kKindsOfTouch = 6;

/// The share of its gestures that serve the purpose, on a board or with furniture in hand.
constexpr float kMoveShare = 0.7f;
/// The share of them after which the screen is drawn.
constexpr float kDrawnShare = 0.25f;

/// It waits through frames of any length, as on a device that struggles.
constexpr float kSlowestFrame = 0.1f;
constexpr float kLongestAbsence = 6 * 60 * 60;

/// The controls that lead towards the home, the surest first. A level in play has none, and is
/// played to its end.
constexpr std::array kWaysOut{"storeCancel",      "SkipAd",         "yesButton",
                              "QuitGame",         "CloseGuidance",  "closeButton",
                              "CancelAdjustFurn", "OnPointerClick", "loginGuestButton"};
constexpr int kStepsHome = 600;
constexpr double kSecondsPerStep = 0.5;

std::string Place() {
  const std::vector<std::string> popups = OpenPopups();
  return popups.empty() ? Scenes::CurrentName() : popups.back();
}

bool IsBoardInPlay() {
  return LevelStateName() == "Playing" && FindTappable("ShowPauseMenu");
}

/// Whether a piece of furniture is being moved, and cannot be put down where it is.
bool IsCarryingAMisfit() {
  return FindTappable("CopyAdjustFurn") && !FindTappable("buttonConfirmAdjustFurn");
}

bool IsOnTutorial() {
  return BasicTutorialManager::Instance()->isOnTutorial;
}

bool IsAtHome() {
  return !IsOnTutorial() && !SceneLoadManager::Instance()->isTrasitioning &&
         FindTappable("playMatch3Btn") && FindTappable("shopBtn");
}

}  // namespace

void Monkey::Romp(int count) {
  std::discrete_distribution<int> gestures(kWeights.begin(), kWeights.end());
  for (int i = 0; i < count; ++i) {
    if (IsBoardInPlay() && Chance(kMoveShare)) {
      PlayBoard();
    } else if (IsCarryingAMisfit() && Chance(kMoveShare)) {
      driver_.Tap(Anywhere());
    } else {
      Make(static_cast<Gesture>(gestures(random_)));
    }
    if (Chance(kDrawnShare)) driver_.GetEngine().Draw();
  }
}

bool Monkey::FindWayHome() {
  std::discrete_distribution<int> touches(kWeights.begin(), kWeights.begin() + kKindsOfTouch);
  for (int step = 0; step < kStepsHome; ++step) {
    if (IsAtHome()) return true;
    // The only way out of the tutorial is through it, and it lets no wrong touch pass.
    const auto way = IsOnTutorial() ? kWaysOut.end() : std::ranges::find_if(kWaysOut, FindTappable);
    if (way != kWaysOut.end()) {
      driver_.Tap(*way);
    } else if (IsBoardInPlay()) {
      PlayBoard();
    } else {
      Make(static_cast<Gesture>(touches(random_)));
    }
    Wait(kSecondsPerStep);
  }
  return false;
}

void Monkey::Make(Gesture gesture) {
  const Vec2 point = Anywhere();
  switch (gesture) {
    case Gesture::Control:
      return TapControl();
    case Gesture::Tap:
      return driver_.Tap(point);
    case Gesture::Flick:
      return driver_.Drag(point, point + Direction(Between(0, 360)) * (Screen::Size().y / 10), 0.1);
    case Gesture::Drag:
      return driver_.Drag(point, Anywhere(), 0.2);
    case Gesture::Hold:
      return driver_.Hold(point, Between(0.3f, 0.7f));
    case Gesture::Pinch:
      return driver_.Pinch(Between(-300, 300));
    case Gesture::Wait:
      return Wait(Between(0, 2));
    case Gesture::Back:
      return driver_.Press(std::string(Key::Back));
    case Gesture::Type:
      return driver_.Type("7<é\"");
    case Gesture::Pause:
      driver_.SetFocused(false);
      driver_.Skip(Between(0, kLongestAbsence));
      return driver_.SetFocused(true);
  }
}

void Monkey::TapControl() {
  const std::vector<PointerTarget*> controls = TappableControls();
  if (controls.empty()) return Wait(kSecondsPerStep);

  const std::string place = Place() + '/';
  std::vector<double> appeal;
  for (const PointerTarget* control : controls) {
    const auto tapped = taps_.find(place + control->Object().name);
    appeal.push_back(tapped == taps_.end() ? 1 : 1 / std::sqrt(1.0 + tapped->second));
  }
  std::discrete_distribution<std::size_t> choice(appeal.begin(), appeal.end());
  const GameObject& chosen = controls[choice(random_)]->Object();
  ++taps_[place + chosen.name];
  driver_.Tap(chosen.ScreenRect().Centre());
}

void Monkey::PlayBoard() {
  for (int tries = 0; tries < 10 && !BoardTakesMoves(); ++tries) Wait(kSecondsPerStep / 2);
  if (BoardTakesMoves()) TakeTurn(driver_);
}

void Monkey::Wait(double seconds) {
  const double frame = Between(Driver::kFrameSeconds, kSlowestFrame);
  for (; seconds > 0; seconds -= frame) driver_.Frame(frame);
}

float Monkey::Between(float min, float max) {
  return std::uniform_real_distribution(min, max)(random_);
}

Vec2 Monkey::Anywhere() {
  // Half of its touches go to the middle, where the room and the board are.
  const float margin = Chance(0.5f) ? 0.3f : 0;
  return Screen::Size() * Vec2{Between(margin, 1 - margin), Between(margin, 1 - margin)};
}

}  // namespace lunora::playtest
