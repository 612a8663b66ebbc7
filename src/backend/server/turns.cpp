#include "backend/server/turns.h"

#include <time.h>

#include <cmath>

namespace lunora::backend::server {
namespace {

/// How long what a client had counts in full: long enough to tell one that floods from one that
/// asks now and then, short enough that a client that has stopped is soon one like any other.
constexpr std::chrono::duration<double> kHalfLife = std::chrono::seconds(1);
/// Clients that have had within a factor of four (two powers of two) of the least are alike it, and
/// take their turns in the order they came: ordered by the least alone, the clients of an even load
/// would pass each other at random, which made its slowest requests slower.
constexpr double kAlike = 2;
/// The lines that have waited longest that a free handler looks through for one alike the least,
/// before it takes the least: under a crowd of clients that ask much, those wait the longest.
constexpr int kMostLookedAt = 16;
/// Idle lines are looked through once they are this many, and more than the others.
constexpr std::size_t kFewIdleLines = 64;
/// An idle line that has had less than this of late is forgotten, as it would come back as one.
const double kNextToNothing = std::log2(1e-6);

/// The processor time of the calling thread, in seconds. Work is counted by it rather than by the
/// time that passes, which would count one client's work waiting for the disk or for another's.
double Spent() {
  timespec spent{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
  return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) * 1e-9;
}

}  // namespace

Turns::Turns(int threads, std::size_t mostWaitingPerClient)
    : mostWaitingPerClient_(mostWaitingPerClient) {
  for (int thread = 0; thread < threads; ++thread) threads_.emplace_back([this] { Serve(); });
}

Turns::~Turns() {
  {
    const std::scoped_lock lock(mutex_);
    ending_ = true;
  }
  work_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

bool Turns::Wait(const std::string& client, std::function<void()> work) {
  {
    const std::scoped_lock lock(mutex_);
    auto [line, added] = lines_.try_emplace(client);
    if (line->second.waiting.size() >= mostWaitingPerClient_) return false;
    if (!added && line->second.Idle()) --idle_;
    line->second.waiting.push_back(std::move(work));
    if (!line->second.turn) Queue(line);
  }
  work_.notify_one();
  return true;
}

void Turns::Queue(Lines::iterator line) {
  if (const auto& turn = line->second.turn) {
    turns_.erase(*turn);
    came_.erase(CameOf(*turn));
  }
  line->second.turn.reset();
  if (line->second.waiting.empty()) return;
  const Turn& turn =
      line->second.turn.emplace(line->second.running > 0, line->second.had, queued_++);
  turns_.emplace(turn, line);
  came_.emplace(CameOf(turn), line);
}

Turns::Lines::iterator Turns::Next() const {
  const auto& [least, line] = *turns_.begin();
  const bool running = std::get<0>(least);
  const double alike = std::get<1>(least) + kAlike;
  auto each = came_.begin();
  for (int looked = 0; looked < kMostLookedAt && each != came_.end(); ++looked, ++each) {
    const Turn& turn = *each->second->second.turn;
    // Lines with work running come after all the others, in both orders.
    if (std::get<0>(turn) != running) break;
    if (std::get<1>(turn) <= alike) return each->second;
  }
  return line;
}

double Turns::Now() const {
  return (Clock::now() - start_) / kHalfLife;
}

void Turns::Forget() {
  if (idle_ < kFewIdleLines || idle_ < lines_.size() - idle_) return;
  const double now = Now();
  idle_ -= std::erase_if(lines_, [now](const auto& line) {
    return line.second.Idle() && line.second.had - now < kNextToNothing;
  });
}

void Turns::Serve() {
  std::unique_lock lock(mutex_);
  while (true) {
    work_.wait(lock, [this] { return ending_ || !turns_.empty(); });
    if (ending_) return;
    const Lines::iterator line = Next();
    Line& taken = line->second;
    ++taken.running;
    std::function<void()> work = std::move(taken.waiting.front());
    taken.waiting.pop_front();
    Queue(line);
    lock.unlock();

    const double start = Spent();
    work();
    // What the work holds goes before the lock is taken again.
    work = nullptr;
    const double took = Spent() - start;

    lock.lock();
    // Adds `took` to what the line had, as a sum of powers of two counted from now.
    const double now = Now();
    taken.had = now + std::log2(std::exp2(taken.had - now) + took);
    --taken.running;
    if (taken.Idle()) {
      ++idle_;
      Forget();
    } else {
      Queue(line);
    }
  }
}

}  // namespace lunora::backend::server
