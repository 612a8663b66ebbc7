#include <gmock/gmock.h>
#include <time.h>

#include <future>
#include <latch>

#include "backend/server/turns.h"

namespace lunora::backend::server {
namespace {

using namespace std::chrono_literals;

/// Keeps the calling thread busy for `time` of its processor's time.
void Work(std::chrono::milliseconds time) {
  const auto spent = [] {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
  };
  for (const auto start = spent(); spent() - start < time;) {
  }
}

TEST(TurnsOrder, AClientThatAsksDearWaitsBehindOneThatAsksLittle) {
  const struct {
    const char* client;
    const char* name;
    std::chrono::milliseconds cost;
  } work[] = {
      {"flooder", "dear", 30ms}, {"flooder", "next", 0ms},  {"flooder", "last", 0ms},
      {"player", "login", 0ms},  {"player", "record", 0ms},
  };
  std::vector<std::string> served;
  std::promise<void> queued;
  std::latch done(std::size(work));
  {
    Turns turns(1, 8);
    // Holds the one thread until every piece of work below waits.
    turns.Wait("gate", [&queued] { queued.get_future().wait(); });
    for (const auto& each : work) {
      turns.Wait(each.client, [&served, &done, each] {
        Work(each.cost);
        served.push_back(each.name);
        done.count_down();
      });
    }
    queued.set_value();
    done.wait();
  }
  // In the order in which they came, the player would wait behind all; one turn each, behind one.
  EXPECT_THAT(served, testing::ElementsAre("dear", "login", "record", "next", "last"));
}

TEST(TurnsOrder, ClientsAlikeTheLeastGoInTheOrderTheyCame) {
  // In the order they come, each having had as much before: within a factor of four of the least,
  // or far past it.
  const struct {
    const char* name;
    std::chrono::milliseconds had;
  } clients[] = {{"flooder", 40ms}, {"alike", 3ms}, {"light", 2ms}};
  std::vector<std::string> served;
  {
    Turns turns(1, 8);
    // Queues one piece of work for each client while a gate holds the one thread, then waits for
    // them all.
    const auto round = [&turns, &clients](const auto& work) {
      std::promise<void> queued;
      std::latch done(std::size(clients));
      turns.Wait("gate", [future = queued.get_future().share()] { future.wait(); });
      for (const auto& client : clients) {
        turns.Wait(client.name, [&done, &work, &client] {
          work(client);
          done.count_down();
        });
      }
      queued.set_value();
      done.wait();
    };
    round([](const auto& client) { Work(client.had); });
    round([&served](const auto& client) { served.push_back(client.name); });
  }
  // Served the least first, "light" would pass "alike"; served as they came, "flooder" would go
  // first.
  EXPECT_THAT(served, testing::ElementsAre("alike", "light", "flooder"));
}

TEST(TurnsOrder, ALoneClientsWorkTakesEveryThread) {
  std::latch both(2);
  std::atomic<int> together = 0;
  {
    Turns turns(2, 8);
    for (int each = 0; each < 2; ++each) {
      turns.Wait("lone", [&] {
        both.count_down();
        // Each waits a while for the other, which runs only on a thread of its own.
        for (int look = 0; look < 500 && !both.try_wait(); ++look) {
          std::this_thread::sleep_for(1ms);
        }
        together += both.try_wait();
      });
    }
    for (int look = 0; look < 1000 && !both.try_wait(); ++look) std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(together, 2);
}

}  // namespace
}  // namespace lunora::backend::server
