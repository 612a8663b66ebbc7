/*
 * Runs a component's hooks as its own flags and its object's state change. Sync compares the
 * wanted state with live_ and calls the hooks for the difference, while Retire ends the component
 * for good. Hooks may call back into these methods, so flags are set before the hook that they
 * stand for.
 */
#include "engine/scene/component.h"

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/stage.h"

namespace lunora::inline engine {

Component::~Component() {
  StopAllRoutines();
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (object_) Sync();
}

void Component::DestroyComponent() {
  if (!std::exchange(destroyed_, true)) Service<Stage>().QueueDestruction(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object_->IsActive()) {
    Log::Warn("A routine was not started, as \"{}\" is inactive", object_->name);
    return {};
  }
  // Drops finished routines, so the list does not grow with each start.
  std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
  // Listed before it runs, as its first step may already deactivate the object.
  const auto run = Scheduler::Prepare(std::move(routine));
  routines_.emplace_back(run);
  Scheduler::Execute(*run);
  return RoutineHandle(run);
}

void Component::StopAllRoutines() {
  // The list is emptied first, so a Stop that leads back here cannot disturb the loop.
  for (const RoutineHandle& routine : std::exchange(routines_, {})) routine.Stop();
}

void Component::Sync() {
  if (retired_) return;
  if (object_->IsActive() && !awoken_ && !IsDoomed()) {
    awoken_ = true;
    Call(&Component::Awake);
  }
  // Comes before the early return below, as a disabled component may still have routines running.
  if (!object_->IsActive()) StopAllRoutines();

  // Worked out after Awake, which may itself disable the component or deactivate the object.
  const bool wanted = awoken_ && enabled_ && object_->IsActive();
  if (wanted == live_ || (wanted && IsDoomed())) return;
  live_ = wanted;
  if (wanted && !started_) Service<Stage>().QueueStart(*this);
  Call(wanted ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Call(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (...) {
    ReportError(fmt::format("a hook of \"{}\"", object_->name), std::current_exception());
  }
}

void Component::Retire() {
  // Must precede retired_, after which Sync does nothing; this way OnDisable still runs, and
  // before OnDestroy.
  SetEnabled(false);
  if (!std::exchange(retired_, true) && awoken_) Call(&Component::OnDestroy);
  // Also ends routines that those last hooks started.
  StopAllRoutines();
}

}  // namespace lunora::inline engine
