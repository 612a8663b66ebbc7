/*
 * Runs coroutines in passes: a due run leaves the waiting list, is resumed up to its next wait,
 * and queues itself again from there. A run owns its outermost routine, and ending it destroys the
 * frames, which must wait while the run is executing.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/core/time.h"
#include "engine/core/time_slack.h"

namespace lunora::inline engine {

void RoutineRun::Stop() {
  stopped = true;
  // Execute calls Stop again once the coroutine has returned, and the frames are freed then.
  if (executing) return;
  wait = {};
  routine.reset();
}

std::shared_ptr<RoutineRun> Scheduler::Prepare(Routine routine) {
  auto run = std::make_shared<RoutineRun>();
  routine.frame_.promise().run = run.get();
  run->waiting = routine.frame_;
  run->routine.emplace(std::move(routine));
  return run;
}

void Scheduler::Resume(std::initializer_list<Wait::Kind> kinds) {
  // Waits made meanwhile join the end of the list, and are left for the next pass.
  const std::size_t count = waiting_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineRun& run = *waiting_[i];
    if (run.stopped || std::ranges::find(kinds, run.wait.kind) == kinds.end()) continue;
    // The slot is emptied first because the run may enqueue itself and so reallocate the list. The
    // pointer taken out keeps the run alive until Execute returns.
    if (IsDue(run)) Execute(*std::exchange(waiting_[i], nullptr));
  }
  std::erase_if(waiting_, [](const auto& run) { return !run || run->stopped; });
}

bool Scheduler::IsDue(RoutineRun& run) {
  switch (run.wait.kind) {
    case Wait::Kind::Time:
      // A zero wait made in frame 10 passes the time test at once, and the frame test holds it
      // until frame 11.
      return Time::Now() + kTimeSlack >= run.wait.due && Time::Frame() > run.waitFrame;
    case Wait::Kind::RealTime:
      return Time::Real() + kTimeSlack >= run.wait.due && Time::Frame() > run.waitFrame;
    case Wait::Kind::FixedStep:
    case Wait::Kind::EndOfFrame:
      return true;
    case Wait::Kind::Condition:
    case Wait::Kind::Transfer:
      break;
  }
  bool holds = false;
  if (!Guard("a routine's condition", [&] { holds = run.wait.condition(); })) run.Stop();
  return holds;
}

void Scheduler::Execute(RoutineRun& run) {
  run.executing = true;
  run.waiting.resume();
  run.executing = false;

  const auto frame = run.routine->frame_;
  if (frame.done() && frame.promise().error) ReportError("a routine", frame.promise().error);
  if (frame.done() || run.stopped) run.Stop();
}

}  // namespace lunora::inline engine
