#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace lunora::inline engine {

/// One started routine, with the routines that it is awaiting.
struct RoutineRun : std::enable_shared_from_this<RoutineRun> {
  /// Empty once it has ended.
  std::optional<Routine> routine;
  /// The innermost coroutine, and what that waits for.
  std::coroutine_handle<> waiting;
  Wait wait;
  /// It is on the call stack, where its frames cannot be destroyed.
  bool executing = false;
  bool stopped = false;
  long waitFrame = 0;

  void Stop();
};

/// Resumes routines when their waits are over, in the order in which the waits were made.
class Scheduler {
 public:
  static std::shared_ptr<RoutineRun> Prepare(Routine routine);
  /// Runs it up to its next wait.
  static void Execute(RoutineRun& run);

  void Enqueue(RoutineRun& run) { waiting_.push_back(run.shared_from_this()); }

  /// Resumes the routines whose waits are of one of `kinds` and due.
  void Resume(std::initializer_list<Wait::Kind> kinds);

 private:
  static bool IsDue(RoutineRun& run);

  std::vector<std::shared_ptr<RoutineRun>> waiting_;
};

}  // namespace lunora::inline engine
