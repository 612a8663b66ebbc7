#include "backend/turns.h"

#include <algorithm>

namespace lunora::backend {

void Turns::Take() {
  std::unique_lock lock(mutex_);
  if (free_ > 0 && waiting_.empty()) {
    --free_;
    return;
  }
  std::condition_variable mine;
  waiting_.push_back(&mine);
  // Give hands the turn over by taking the waiter off the queue.
  mine.wait(lock, [&] { return std::ranges::find(waiting_, &mine) == waiting_.end(); });
}

void Turns::Give() {
  const std::scoped_lock lock(mutex_);
  if (waiting_.empty()) {
    ++free_;
    return;
  }
  waiting_.front()->notify_one();
  waiting_.pop_front();
}

}  // namespace lunora::backend
