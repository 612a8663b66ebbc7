/*
 * Runs coroutines on components of scene objects and checks when they start, resume and end. Do is
 * the basic probe: it acts, waits, then acts again, so the log tells how far a routine came.
 * Halve, KeepHalving and Follow add nesting, a thrown exception and waiting on another routine.
 * Fetch waits on a transfer instead of on game time.
 */
#include "engine/core/signal.h"
#include "engine/net/http.h"
#include "support/engine_test.h"

namespace lunora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Host : Component {};

Routine Do(Action before, double seconds, Action after) {
  before();
  co_await Seconds(seconds);
  after();
}

struct Routines : EngineTest {
  Host& NewHost() { return Scenes::Root().AddChild("host").Add<Host>(); }
};

TEST_F(Routines, RunAtOnceAndResumeInTheOrderOfTheirWaits) {
  Host& early = NewHost();
  NewHost().StartRoutine(Do(Note("a"), 0.5, Note("a done")));
  // This wait is shorter and its host older, yet both fall due in the same frame and "a done"
  // comes first: waits that end together resume in the order they began.
  early.StartRoutine(Do(Note("b"), 0.495, Note("b done")));
  EXPECT_THAT(Happened(), ElementsAre("a", "b"));
  Run(0.5 - kFrame);
  EXPECT_THAT(Happened(), IsEmpty());
  Frame();
  EXPECT_THAT(Happened(), ElementsAre("a done", "b done"));
}

TEST_F(Routines, EndWithTheirObjectButNotWithTheirComponentsSwitch) {
  Host& hidden = NewHost();
  Host& disabled = NewHost();
  const RoutineHandle ended = hidden.StartRoutine(Do([] {}, 0.1, Note("hidden")));
  disabled.StartRoutine(Do([] {}, 0.1, Note("disabled")));
  hidden.Object().SetActive(false);
  // On an inactive object not even the part before the first wait runs, and switching the object
  // on again does not start it later.
  hidden.StartRoutine(Do(Note("never begun"), 0, [] {}));
  hidden.Object().SetActive(true);
  disabled.SetEnabled(false);
  EXPECT_FALSE(ended.IsRunning());
  Run(1);
  EXPECT_THAT(Happened(), ElementsAre("disabled"));
}

TEST_F(Routines, OneThatEndsItsOwnObjectRunsOnToItsNextWait) {
  Host& destroyed = NewHost();
  Host& hidden = NewHost();
  // The object goes while its routine is running. The code up to the next co_await still executes
  // and logs "on"; what follows the wait does not.
  destroyed.StartRoutine(
      Do([&] { destroyed.Object().Destroy(), log.push_back("on"); }, 0.1, Note("late")));
  hidden.StartRoutine(
      Do([&] { hidden.Object().SetActive(false), log.push_back("on"); }, 0, Note("late")));
  Run(1);
  EXPECT_THAT(Happened(), ElementsAre("on", "on"));
}

Task<int> Halve(int number) {
  co_await NextFrame();
  if (number % 2 != 0) throw std::runtime_error("odd");
  co_return number / 2;
}

Routine KeepHalving(int number, std::vector<std::string>* log) {
  // Has no exit of its own: it ends when Halve throws, as 12 gives 6, then 3, and 3 is odd.
  for (;;) {
    number = co_await Halve(number);
    log->push_back(std::to_string(number));
  }
}

Routine Follow(RoutineHandle other, Action after) {
  co_await other;
  after();
}

TEST_F(Routines, NestAndAnExceptionEndsJustItsOwnChain) {
  Host& host = NewHost();
  // Follow waits on the handle, so "followed" shows that a routine ended by an exception still
  // releases those waiting for it.
  host.StartRoutine(Follow(host.StartRoutine(KeepHalving(12, &log)), Note("followed")));
  Run(1);
  EXPECT_THAT(Happened(), ElementsAre("6", "3", "followed"));
  EXPECT_EQ(ErrorCount(), 1);
}

Routine Fetch(std::string url, std::vector<std::string>* log) {
  const HttpRequest request{std::move(url)};
  const HttpResponse response = co_await Http::Send(request);
  log->push_back(response.error);
}

TEST_F(Routines, ATransferEndsDuringAPauseAndPlainHttpStaysOnThisMachine) {
  Host& host = NewHost();
  host.StartRoutine(Do([] {}, 0, Note("timed")));
  host.StartRoutine(Fetch("http://game.invalid/", &log));
  // Without focus even a wait of 0 seconds does not resume, so "timed" is missing, while the
  // failed transfer still delivers its error.
  engine.SetFocused(false);
  Run(1);
  EXPECT_THAT(Happened(), ElementsAre(testing::HasSubstr("not supported or disabled")));
}

}  // namespace
}  // namespace lunora
