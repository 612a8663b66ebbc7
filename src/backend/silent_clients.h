#pragma once

#include <atomic>

namespace lunora::backend {

/// Counts the connections whose clients have gone quiet in the middle of a request, each holding a
/// thread while it waits for them. Only while there are some does the server want more threads:
/// when every thread is busy with players, more would only queue for the players' data.
class SilentClients {
 public:
  /// Counts one connection for as long as it lives.
  class Quiet {
   public:
    explicit Quiet(SilentClients& clients) : clients_(clients) { ++clients_.count_; }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;
    ~Quiet() { --clients_.count_; }

   private:
    SilentClients& clients_;
  };

  bool Any() const { return count_ > 0; }

 private:
  std::atomic<int> count_ = 0;
};

}  // namespace lunora::backend
