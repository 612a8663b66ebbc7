#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <iostream>

#include "backend/attacked_backend.h"
#include "backend/crowd.h"
#include "backend/server/bounds.h"

// A server whose table of connections is full, by many clients or by one with many addresses.
namespace lunora::backend {
namespace {

using namespace std::chrono_literals;

/// How many of `count` logins, one after the other, took under 2 s.
int QuickLogins(const std::string& origin, int count) {
  int quick = 0;
  for (int each = 0; each < count; ++each) {
    const double took = LoginSeconds(origin);
    std::cout << fmt::format("login {}: {:.2f} s\n", each, took);
    quick += took < 2 ? 1 : 0;
  }
  return quick;
}

// The back-end has 2,000 descriptors, so that a crowd fills its table soon.
constexpr ProgramStart kFewDescriptors = {.descriptors = 2000, .mostDescriptors = 2000};

TEST(CrowdedTable, ALoginWhileTheTableIsFullTakesTheBusiestClientsOldestPlace) {
  ASSERT_GT(crowd::RaiseDescriptors(), 2500u) << "this test needs descriptors for its crowd";
  const Program program(kFewDescriptors);
  // Idle, from 160 addresses, more than the table holds.
  const crowd::Crowd idle = crowd::Gather(crowd::LoopbackAddresses(160), 13, "127.0.0.1",
                                          crowd::PortOf(program.Origin()));
  std::this_thread::sleep_for(1s);
  std::cout << fmt::format("{} of {} refused at once\n", crowd::Ended(idle), idle.size());
  constexpr int kLogins = 20;
  EXPECT_EQ(QuickLogins(program.Origin(), kLogins), kLogins);
  EXPECT_TRUE(program.Running());
}

/// The descriptors that the back-end has open.
long OpenDescriptors(const Program& program) {
  const std::filesystem::path folder =
      fmt::format("/proc/{}/fd", std::stoi(program.Figure("status", "Pid:")));
  return std::distance(std::filesystem::directory_iterator(folder), {});
}

TEST(CrowdedTable, StreamedFilesCountTheirDescriptorsWithTheConnections) {
  crowd::RaiseDescriptors();
  const Program program({.descriptors = 300, .mostDescriptors = 300});
  const long before = OpenDescriptors(program);
  // Readers that never read, each of a file larger than what the network holds for it.
  crowd::Crowd readers;
  for (const std::string& address : crowd::LoopbackAddresses(10)) {
    for (int each = 0; each < 20; ++each) {
      readers.push_back(std::make_unique<crowd::Connection>(address, "127.0.0.1",
                                                            crowd::PortOf(program.Origin()), 4096));
      readers.back()->Send("GET /bundles/furniture_chapter_3.bundle HTTP/1.1\r\nHost: a\r\n\r\n");
    }
  }
  std::this_thread::sleep_for(1s);
  const long during = OpenDescriptors(program);
  std::cout << fmt::format("{} descriptors open before, {} with the readers\n", before, during);
  // Beside the share, the connection that the accept has just taken may still be open as it is
  // refused.
  EXPECT_LE(during - before, 300 - server::bounds::kReservedDescriptors + 1);
  EXPECT_TRUE(program.Running());
}

/// Runs `check` in a child process of its own network namespace, whose loopback serves
/// 2001:db8:5:6::/64 and ::1, and gives its exit status: what the namespace lacks, such as root,
/// is `kNoNamespace`.
constexpr int kNoNamespace = 77;
template <class Check>
int InNetworkOfOurOwn(Check check) {
  const pid_t child = fork();
  if (child == 0) {
    if (unshare(CLONE_NEWNET) != 0 ||
        std::system("ip link set lo up && ip -6 addr add 2001:db8:5:6::1/64 dev lo nodad && "
                    "ip -6 route add local 2001:db8:5:6::/64 dev lo") != 0) {
      _exit(kNoNamespace);
    }
    _exit(check());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CrowdedTable, AllTheAddressesOfAnIpv6NetworkAreOneClient) {
  if (geteuid() != 0) GTEST_SKIP() << "a network namespace of the test's own needs root";
  const int failed = InNetworkOfOurOwn([] {
    crowd::RaiseDescriptors();
    const Program program({.descriptors = 2000, .mostDescriptors = 2000, .listen = "[::1]:0"});
    std::vector<std::string> addresses;
    for (int each = 0; each < 24; ++each) {
      addresses.push_back(fmt::format("2001:db8:5:6:{:x}::{:x}", each * 977, each + 2));
    }
    const crowd::Crowd idle = crowd::Gather(addresses, 100, "::1", crowd::PortOf(program.Origin()));
    std::this_thread::sleep_for(1s);
    const long held = static_cast<long>(idle.size()) - crowd::Ended(idle);
    std::cout << fmt::format("{} of {} held\n", held, idle.size());
    constexpr int kLogins = 20;
    const int quick = QuickLogins(program.Origin(), kLogins);
    std::cout.flush();
    // A line is given a /64: one client, as one IPv4 address is.
    return (held <= 128 ? 0 : 1) | (quick == kLogins ? 0 : 2);
  });
  if (failed == kNoNamespace) GTEST_SKIP() << "no network namespace of the test's own here";
  EXPECT_EQ(failed & 1, 0) << "the network held more than one client's connections";
  EXPECT_EQ(failed & 2, 0) << "a player's login from another network was slow or refused";
  EXPECT_EQ(failed & ~3, 0) << "the check itself failed";
}

}  // namespace
}  // namespace lunora::backend
