/*
 * Runs jobs in forked children, each starting from a copy of the parent's memory. What a job
 * changes there is lost with it, so results have to leave through shared memory, as in RunForked.
 * The parent ignores exit statuses.
 */
#include "playtest/bot/forked_jobs.h"

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace lunora::playtest {
namespace {

// Never returns, or the child would go on with the parent's loop and fork children of its own.
[[noreturn]] void RunChild(const std::function<void(int)>& job, int index) {
  try {
    job(index);
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
  // The buffers and exit handlers that it inherited are the parent's.
  _exit(EXIT_SUCCESS);
}

}  // namespace

void ForEachForked(int count, int jobs, const std::function<void(int)>& job) {
  for (int index = 0; index < count; ++index) {
    // Once `jobs` children have started, each further fork waits for one to end: with 3 jobs of 5,
    // numbers 3 and 4 wait.
    if (index >= jobs) wait(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) RunChild(job, index);
  }
  while (wait(nullptr) > 0) continue;
}

}  // namespace lunora::playtest
