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
/// own, and a thread that is free takes the first of the line that has waited longest among those
/// whose client has had about as little of the handlers' time of late as the one that has had the
/// least. Clients that ask alike so take one turn each, round and round, in the order they came;
/// one that asks much, or dear, waits behind those that ask little, such as a player who logs in.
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
  /// had of late, and those alike by when they came: one client's work takes one thread at a time
  /// while others wait, and all of them when none do.
  using Turn = std::tuple<bool, double, std::uint64_t>;
  /// The same lines in the order they came, those with work running after the others.
  using Came = std::pair<bool, std::uint64_t>;
  static Came CameOf(const Turn& turn) { return {std::get<0>(turn), std::get<2>(turn)}; }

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
  /// The line whose turn it is, of those that have work waiting.
  Lines::iterator Next() const;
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
  std::map<Came, Lines::iterator> came_;
  std::uint64_t queued_ = 0;
  std::size_t idle_ = 0;
  std::vector<std::thread> threads_;
};

}  // namespace lunora::backend::server
