/*
 * Shares the indices out among threads through one atomic counter, so a slow job holds up only its
 * own thread.
 */
#include "bake/core/jobs.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace lunora::bake {

void RunInParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
  // One slot for each job: threads write without a lock, and the messages come out in index order.
  std::vector<std::string> errors(count);
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t index = next++; index < count; index = next++) {
      try {
        job(index);
      } catch (const std::exception& error) {
        errors[index] = error.what();
      }
    }
  };

  // The library may report 0 cores when it cannot tell.
  const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
  std::vector<std::jthread> workers(std::min(cores, count));
  for (std::jthread& worker : workers) worker = std::jthread(work);
  // Destroying a jthread joins it, so the errors are complete below.
  workers.clear();

  std::erase(errors, "");
  if (!errors.empty()) throw std::runtime_error(fmt::to_string(fmt::join(errors, "\n")));
}

}  // namespace lunora::bake
