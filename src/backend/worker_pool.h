#pragma once

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace lunora::backend {

/// The server's threads, which each serve one connection at a time. Another is started whenever a
/// connection would wait, up to `most`, so that players are answered while slow or silent
/// connections run out their time. Threads stay until the server stops.
class WorkerPool final : public httplib::TaskQueue {
 public:
  explicit WorkerPool(std::size_t most) : most_(most) {}
  WorkerPool(const WorkerPool&) = delete;
  ~WorkerPool() override { shutdown(); }

  void enqueue(std::function<void()> job) override;
  /// Serves what is queued, then joins every thread.
  void shutdown() override;

 private:
  void Work();

  const std::size_t most_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> threads_;
  std::size_t idle_ = 0;
  bool stopping_ = false;
};

}  // namespace lunora::backend
