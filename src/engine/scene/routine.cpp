/*
 * Builds the waits that routines suspend on. Suspending records the coroutine, its wait and the
 * current frame in the run and queues that run with the Scheduler, which later decides when it is
 * due.
 */
#include "engine/scene/routine.h"

#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/scene/scheduler.h"

namespace lunora::inline engine {

void Wait::Suspend(RoutineRun& run, std::coroutine_handle<> waiting) {
  run.waiting = waiting;
  run.wait = *this;
  run.waitFrame = Time::Frame();
  Service<Scheduler>().Enqueue(run);
}

Wait Seconds(double seconds) {
  return {Wait::Kind::Time, Time::Now() + seconds};
}

Wait RealSeconds(double seconds) {
  return {Wait::Kind::RealTime, Time::Real() + seconds};
}

Wait NextFrame() {
  // It is due at once, but the Scheduler also asks for a later frame than the one recorded in
  // Suspend.
  return Seconds(0);
}

Wait FixedStep() {
  return {Wait::Kind::FixedStep};
}

Wait EndOfFrame() {
  return {Wait::Kind::EndOfFrame};
}

Wait Until(std::function<bool()> condition) {
  return {Wait::Kind::Condition, 0, std::move(condition)};
}

bool RoutineHandle::IsRunning() const {
  const auto run = run_.lock();
  return run && !run->stopped;
}

void RoutineHandle::Stop() const {
  if (const auto run = run_.lock()) run->Stop();
}

Wait RoutineHandle::operator co_await() const {
  return Until([handle = *this] { return !handle.IsRunning(); });
}

}  // namespace lunora::inline engine
