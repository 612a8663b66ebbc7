#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace lunora::backend::server {

/// The handler threads, shared between clients in turn. Each client's work waits in a line of its
/// own, and a thread that is free takes the first of the line whose client has had the least of the
/// handlers' time of late, those that have had about as much in the order they came. Clients that
/// ask alike so take one turn each, round and round; one that asks much, or dear, waits behind
/// those that ask little, such as a player who logs in.
class Turns {
 public:
  Turns(int threads, std::size_t mostWaitingPerClient);
  Turns(const Turns&) = delete;
  /// Once the work that runs has ended, drops what still waits.
  ~Turns();

  /// Puts `work` at the end of `client`'s line. False, and `work` dropped, when the line is full.
  bool Wait(const std::string& client, std::function<void()> work);

 private:
  using Clock = std::chrono::steady_clock;
  /// Orders the lines that have work running after those that have none, then by what they have
  /// had of late, in steps of a factor of four, and those alike by when they came: one client's
  /// work takes one thread at a time while others wait, and all of them when none do.
  using Turn = std::tuple<bool, double, std::uint64_t>;

  struct Line {
    std::deque<std::function<void()>> waiting;
    /// The handlers' time that the client's work has had, each second of it counting half as much
    /// with every kHalfLife that has passed since: as its logarithm, plus the half-lives since
    /// the start, which orders the lines alike at any time.
    double had = -std::numeric_limits<double>::infinity();
    int running = 0;
    /// Its place among the turns, while it has work waiting.
    std::optional<Turn> turn;

    bool Idle() const { return waiting.empty() && running == 0; }
  };
  /// Of the clients whose work waits or runs, and of those that have had time of late.
  using Lines = std::map<std::string, Line, std::less<>>;

  void Serve();
  /// Gives `line` a turn by what it has had, when it has work waiting, in place of any before.
  void Queue(Lines::iterator line);
  /// The half-lives since the start.
  double Now() const;
  /// Forgets the idle lines that have had next to nothing of late, once they are many.
  void Forget();

  const std::size_t mostWaitingPerClient_;
  const Clock::time_point start_ = Clock::now();
  std::mutex mutex_;
  std::condition_variable work_;
  bool ending_ = false;
  Lines lines_;
  std::map<Turn, Lines::iterator> turns_;
  std::uint64_t queued_ = 0;
  std::size_t idle_ = 0;
  std::vector<std::thread> threads_;
};

}  // namespace lunora::backend::server
