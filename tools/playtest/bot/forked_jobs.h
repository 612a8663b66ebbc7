#pragma once

#include <sys/mman.h>

#include <functional>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

namespace lunora::playtest {

/// Calls `job` with each number below `count`, in a process of its own and `jobs` at a time. The
/// caller must have no other thread.
void ForEachForked(int count, int jobs, const std::function<void(int)>& job);

/// The same, gathering what each job returns. One that threw or crashed leaves nothing.
template <class Result>
requires std::is_trivially_copyable_v<Result> std::vector<std::optional<Result>> RunForked(
    int count, int jobs, const std::function<Result(int)>& job) {
  const std::size_t bytes = count * sizeof(std::optional<Result>);
  void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
  const std::shared_ptr<void> mapping(memory, [bytes](void* start) { munmap(start, bytes); });

  auto* results = static_cast<std::optional<Result>*>(memory);
  std::uninitialized_default_construct_n(results, count);
  ForEachForked(count, jobs, [&](int index) { results[index] = job(index); });
  return {results, results + count};
}

}  // namespace lunora::playtest
