/*
 * Owns the runs of all tweens and steps each one once a frame. A run ends by its `ended` mark, set
 * by Step, by a cancel, by a failed callback or when its owner is gone; marked runs are erased
 * only at the end of Update, so callbacks may start and cancel tweens freely while the list is
 * walked.
 */
#include "engine/motion/tweener.h"

#include <utility>

#include <cmath>

#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/core/time_slack.h"

namespace lunora::inline engine {

Tween Tweener::Start(TweenRun run) {
  run.firstFrame = Time::Frame();
  return Tween(runs_.emplace_back(std::make_shared<TweenRun>(std::move(run))));
}

void Tweener::Update() {
  const Clocks& clocks = Service<Clocks>();
  // Callbacks may append runs; those wait for the next frame. Growth may move the pointers but not
  // the runs, so `run` stays valid.
  const std::size_t count = runs_.size();
  for (std::size_t i = 0; i < count; ++i) {
    TweenRun& run = *runs_[i];
    run.ended = run.ended || !run.owner;
    if (run.ended) continue;
    // The time that this frame covers had passed before a tween made in it began.
    const bool fresh = run.firstFrame == clocks.frame;
    const float seconds = fresh ? 0 : run.unscaled ? clocks.realDelta : clocks.delta;
    if (!Guard("a tween", [&] { Step(run, seconds); })) run.ended = true;
  }
  std::erase_if(runs_, [](const auto& run) { return run->ended; });
}

void Tweener::Step(TweenRun& run, float seconds) {
  run.elapsed += seconds;
  const double time = run.elapsed - run.delay;
  if (time < -kTimeSlack) return;
  // The exchange empties `begin`, so the starting value is taken only once.
  if (const Action begin = std::exchange(run.begin, {})) begin();

  const bool last =
      run.legs >= 0 && time + kTimeSlack >= run.seconds * static_cast<float>(run.legs);
  if (run.apply) {
    // With 2 seconds a leg, a time of 5 gives 2.5 done: leg 2, halfway. The last step counts as
    // the end of the final leg, fraction 1, and not as the start of another.
    const double done = last || run.seconds <= 0 ? run.legs : std::max(time, 0.0) / run.seconds;
    const double leg = last ? done - 1 : std::floor(done);
    const auto fraction = static_cast<float>(done - leg);
    const bool back = run.alternate && std::fmod(leg, 2) != 0;
    run.apply(Eased(run.ease, back ? 1 - fraction : fraction));
  }
  // `apply` may have cancelled the run, and then `then` must not follow.
  if (last && !std::exchange(run.ended, true) && run.then) run.then();
}

void Tweener::Cancel(const GameObject& owner) {
  for (const auto& run : runs_) run->ended = run->ended || run->owner.Get() == &owner;
}

void Tweener::CancelAll() {
  for (const auto& run : runs_) run->ended = true;
}

bool Tweener::IsTweening(const GameObject& owner) const {
  return std::ranges::any_of(
      runs_, [&](const auto& run) { return !run->ended && run->owner.Get() == &owner; });
}

}  // namespace lunora::inline engine
