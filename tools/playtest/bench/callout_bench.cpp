/*
 * Plays the tutorial from a guest login until its callout points at something, then shakes the
 * popup that holds the target and measures the frames. The meter starts only after a further
 * second's wait, which keeps the callout's arrival out of the figure.
 */
#include "playtest/bench/callout_bench.h"

#include "engine/scene/find.h"
#include "foundation/popups/popups.h"
#include "playtest/bench/frame_meter.h"
#include "playtest/routes.h"
#include "tutorial/overlay/callout.h"

namespace lunora::playtest {
namespace {

constexpr int kMostTurns = 20;
constexpr int kMovingFrames = 300;

/// The callout once it points at something.
const tutorial::Callout* Pointing() {
  for (const tutorial::Callout* callout : Find::All<tutorial::Callout>()) {
    if (callout->Target()) return callout;
  }
  return nullptr;
}

}  // namespace

Json MeasureCallout(Options options) {
  // RunBench passes options that skip the tutorial, which would leave no callout to measure.
  options.skipTutorial = false;
  Driver driver(options);
  driver.Until("loginGuestButton");
  driver.Tap("loginGuestButton");
  driver.Until("Main");
  for (int turn = 0; turn < kMostTurns && !Pointing(); ++turn) {
    driver.Wait(1);
    // Asked again after the wait, because obeying the tutorial once the callout points could move
    // it past the step to be measured.
    if (!Pointing()) ObeyTutorial(driver);
  }
  const tutorial::Callout* callout = Pointing();
  if (!callout) throw std::runtime_error("The tutorial's callout did not point at anything");
  driver.Wait(1);

  GameObject& popup = callout->Target()->GetInParents<Popups>()->Object();
  const FrameMeter meter(driver);
  for (int frame = 0; frame < kMovingFrames; ++frame) {
    // Up on even frames and down on odd ones: the popup moves in every frame, yet strays no more
    // than one unit and ends where it began.
    popup.position.y += frame % 2 == 0 ? 1 : -1;
    driver.Frame();
  }
  return {{"calloutFrameMsP99", meter.MsP99()}};
}

}  // namespace lunora::playtest
