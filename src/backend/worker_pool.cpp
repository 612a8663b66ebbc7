/*
 * Runs queued connections on a set of threads that grows while silent clients hold some of them.
 * The workers and the watcher share the queue and the stop flag under one mutex. Jobs run outside
 * it, so a slow one holds up neither the queue nor the watcher.
 */
#include "backend/worker_pool.h"

namespace lunora::backend {
namespace {

using namespace std::chrono_literals;

/// Longer than a player's request waits behind a few others, and far shorter than a login may.
constexpr auto kLongWait = 50ms;

}  // namespace

WorkerPool::WorkerPool(std::size_t least, std::size_t most, const SilentClients& silent)
    : most_(most), silent_(silent) {
  for (std::size_t i = 0; i < least; ++i) threads_.emplace_back([this] { Work(); });
  watcher_ = std::thread([this] { Watch(); });
}

void WorkerPool::enqueue(std::function<void()> job) {
  {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back({std::move(job), Clock::now()});
  }
  wake_.notify_one();
}

void WorkerPool::shutdown() {
  {
    const std::scoped_lock lock(mutex_);
    // The destructor calls this again after an explicit shutdown, and a thread cannot be joined
    // twice.
    if (stopping_) return;
    stopping_ = true;
  }
  wake_.notify_all();
  stopped_.notify_all();
  // The watcher goes first, as it may still add to the threads that the loop below walks.
  watcher_.join();
  for (std::thread& thread : threads_) thread.join();
}

void WorkerPool::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    // Reached with an empty queue only when stopping, so queued jobs are still served.
    if (jobs_.empty()) return;
    const std::function<void()> job = std::move(jobs_.front().run);
    jobs_.pop_front();
    lock.unlock();
    job();
    lock.lock();
  }
}

void WorkerPool::Watch() {
  std::unique_lock lock(mutex_);
  // Looks every 25 ms and adds at most one thread each time.
  while (!stopped_.wait_for(lock, kLongWait / 2, [this] { return stopping_; })) {
    if (!jobs_.empty() && Clock::now() - jobs_.front().queued > kLongWait && silent_.Any() &&
        threads_.size() < most_) {
      threads_.emplace_back([this] { Work(); });
    }
  }
}

}  // namespace lunora::backend
