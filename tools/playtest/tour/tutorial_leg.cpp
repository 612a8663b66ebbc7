/*
 * Plays the guided tutorial to its end by doing in each turn what it asks, with a picture before
 * each act.
 */
#include <fmt/format.h>

#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "foundation/tutorial/basic_tutorial_manager.h"
#include "playtest/routes.h"
#include "playtest/tour/legs.h"
#include "tutorial/overlay/speech.h"

namespace lunora::playtest {
namespace {

// Stops a tutorial that hangs: 60 turns come to at least 150 seconds of waiting.
constexpr int kMostTurns = 60;
/// Long enough for a scene change or for the next step to come up.
constexpr double kTurnSeconds = 2.5;

bool IsOver() {
  return Scenes::CurrentName() == "Main" &&
         BasicTutorialManager::Instance()->tutorialState == TutorialState::Done;
}

bool NobodyIsSpeaking() {
  // Also true when there is no speech at all, so a step without talk does not hold up the turn.
  return std::ranges::none_of(Find::All<tutorial::Speech>(), &tutorial::Speech::IsTyping);
}

}  // namespace

void TourTutorial(Tourist& tourist) {
  tourist.Follow({"loginGuestButton"});
  tourist.Until("Main");
  for (int turn = 1; turn <= kMostTurns; ++turn) {
    tourist.Wait(kTurnSeconds);
    // Checked after the wait and before the picture, so the home after the last step is not
    // pictured.
    if (IsOver()) return;
    // Lets the talk finish, so that the picture shows its whole text.
    tourist.RunUntil(NobodyIsSpeaking);
    tourist.Picture(fmt::format("tutorial_{:02}", turn));
    ObeyTutorial(tourist);
  }
  throw std::runtime_error("the tutorial did not end");
}

}  // namespace lunora::playtest
