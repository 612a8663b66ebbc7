#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "backend/silent_clients.h"

namespace lunora::backend {

/// The server's threads, which each serve one connection at a time. It starts with `least`, which
/// players keep busy without getting in each other's way. Only when a connection has waited a
/// while for one while some hold theirs for clients that have gone `silent` is another started, up
/// to `most`, so that players are answered while those run out their time. Threads stay until the
/// server stops.
class WorkerPool final : public httplib::TaskQueue {
 public:
  WorkerPool(std::size_t least, std::size_t most, const SilentClients& silent);
  WorkerPool(const WorkerPool&) = delete;
  ~WorkerPool() override { shutdown(); }

  void enqueue(std::function<void()> job) override;
  /// Serves what is queued, then joins every thread.
  void shutdown() override;

 private:
  using Clock = std::chrono::steady_clock;
  struct Job {
    std::function<void()> run;
    Clock::time_point queued;
  };

  void Work();
  /// Adds a thread whenever the oldest connection has waited too long for one that a silent client
  /// holds.
  void Watch();

  const std::size_t most_;
  const SilentClients& silent_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable stopped_;
  std::deque<Job> jobs_;
  std::vector<std::thread> threads_;
  std::thread watcher_;
  bool stopping_ = false;
};

}  // namespace lunora::backend
