#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>

namespace lunora::backend {

/// Many connections may wait for their heads, but only a few requests are served at once, as more
/// would only take turns at the players' data and slow each other down. They are let in the order
/// in which their heads came, so that none waits much longer than the others.
class Turns {
 public:
  explicit Turns(std::size_t atOnce) : free_(atOnce) {}
  void Take();
  void Give();

 private:
  std::mutex mutex_;
  std::size_t free_;
  /// Each waiter's own signal, so that a turn given wakes only the one whose turn it is.
  std::deque<std::condition_variable*> waiting_;
};

}  // namespace lunora::backend
