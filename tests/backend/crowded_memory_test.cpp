#include <gmock/gmock.h>
#include <sys/resource.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <thread>

#include "backend/attacked_backend.h"
#include "backend/backend_fixture.h"
#include "backend/crowd.h"

// Crowds of connections from many addresses, each within every bound of one connection, which
// together would hold more memory than the back-end has.
namespace lunora::backend {
namespace {

using namespace std::chrono_literals;

/// The --memory that the crowds meet, in MiB: small, so that a crowd soon passes it, and large
/// enough that a back-end that kept it all would not pass for one that gave it back.
constexpr int kBudgetMiB = 128;

/// The `index`th address of a crowd, none of them the player's.
std::string From(int index) {
  return fmt::format("127.0.{}.{}", 1 + index / 250, 1 + index % 250);
}

/// The largest bundle, which the tests ask for.
std::filesystem::path LargestBundle() {
  const auto folder =
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources/bundles";
  std::filesystem::path largest;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (largest.empty() || file.file_size() > std::filesystem::file_size(largest)) {
      largest = file.path();
    }
  }
  return largest;
}

/// A new player's access token, logged in from `from`: anyone can be a player.
std::string TokenFrom(const Program& program, const std::string& from) {
  const Socket client(program.Origin(), from.c_str());
  const std::string body = fmt::format(R"({{"device": "crowd {}", "request": ""}})", from);
  client.Send(fmt::format("{}Content-Length: {}\r\n\r\n{}", kLoginHead, body.size(), body));
  const std::string reply = client.Receive();
  return Json::parse(reply.substr(reply.find("\r\n\r\n") + 4)).at("data").at("accessToken");
}

/// Checks that what the back-end took past its start stayed under its budget with 64 MiB to spare,
/// and that within 15 s of the crowd's going it gives back all but 64 MiB of it.
void ExpectWithinBudget(const Program& program, long startMiB, int budgetMiB) {
  ExpectMemoryComesBack(program, startMiB, startMiB + budgetMiB + 64, 15s);
}

using CrowdedMemory = testing::Test;

TEST_F(CrowdedMemory, SlicesOfAFileThatNoOneReadsCostNoCopyOfIt) {
  const Program program({.memoryMiB = kBudgetMiB, .measured = true});
  const long start = program.Memory("VmRSS:");
  const std::string request =
      fmt::format("GET /bundles/{} HTTP/1.1\r\nHost: a\r\nRange: bytes=0-\r\n\r\n",
                  LargestBundle().filename().string());
  {
    std::vector<std::unique_ptr<Socket>> readers;
    for (int address = 0; address < 2; ++address) {
      for (int each = 0; each < 128; ++each) {
        readers.push_back(std::make_unique<Socket>(program.Origin(), From(address).c_str()));
        readers.back()->Send(request);
      }
    }
    std::this_thread::sleep_for(2s);
    EXPECT_TRUE(PlayerLogsIn(program.Origin()));
  }
  ExpectWithinBudget(program, start, kBudgetMiB);
}

TEST_F(CrowdedMemory, LargeUploadsHeldBackWaitWithinATightBudgetAndLetAPlayerIn) {
  constexpr int kTightMiB = 64;
  const Program program({.memoryMiB = kTightMiB, .measured = true});
  const long start = program.Memory("VmRSS:");
  // The largest list of furniture that a game may send, all but its last byte.
  std::string pieces;
  for (int piece = 0; piece < 5000; ++piece) {
    pieces += fmt::format(R"({}{{"furnitureId": "{:0>460}"}})", piece > 0 ? "," : "", piece);
  }
  const std::string body = R"({"furniture": [)" + pieces + "]}";
  std::vector<std::string> requests;
  for (int address = 0; address < 4; ++address) {
    requests.push_back(fmt::format(
        "POST /api/lunora-home/furniture/update HTTP/1.1\r\nHost: a\r\nContent-Type: "
        "application/json\r\nAuthorization: Bearer {}\r\nContent-Length: {}\r\n\r\n{}",
        TokenFrom(program, From(address)), body.size(), body.substr(0, body.size() - 1)));
  }
  std::atomic<bool> gone = false;
  std::vector<std::thread> crowd;
  for (int address = 0; address < 4; ++address) {
    for (int each = 0; each < 64; ++each) {
      crowd.emplace_back([&, address] {
        const Socket client(program.Origin(), From(address).c_str());
        // Blocks while the back-end reads nothing; it ends when the back-end gives up.
        if (!client.Send(requests[address])) return;
        while (!gone && !client.Ended(100ms)) {
        }
      });
    }
  }
  std::this_thread::sleep_for(2s);
  EXPECT_TRUE(PlayerLogsIn(program.Origin()));
  gone = true;
  for (std::thread& each : crowd) each.join();
  ExpectWithinBudget(program, start, kTightMiB);
}

TEST_F(CrowdedMemory, UnfinishedHeadsAndUnstartedHandshakesGiveTheirMemoryBack) {
  ASSERT_GT(crowd::RaiseDescriptors(), 19'400u)
      << "this test needs descriptors for its connections";
  const std::string head = "GET /api/ip HTTP/1.1\r\nHost: a\r\nX-Pad: " + std::string(16'000, 'x');
  const struct {
    bool tls;
    int addresses;
    std::string sent;
    int budgetMiB;
  } cases[] = {
      {false, 64, head, kBudgetMiB},
      {true, 20, "", kBudgetMiB},
      // So many sockets at once that what the event loop keeps of each, were it spread among the
      // connections' memory, would hold more than 64 MiB of pages.
      {false, 150, head, 256},
  };
  for (const auto& crowd : cases) {
    SCOPED_TRACE(fmt::format("TLS {}, {} addresses", crowd.tls, crowd.addresses));
    const Program program({.tls = crowd.tls, .memoryMiB = crowd.budgetMiB, .measured = true});
    const long start = program.Memory("VmRSS:");
    {
      std::vector<std::unique_ptr<Socket>> idle;
      for (int address = 0; address < crowd.addresses; ++address) {
        for (int each = 0; each < 128; ++each) {
          idle.push_back(std::make_unique<Socket>(program.Origin(), From(address).c_str()));
          idle.back()->Send(crowd.sent);
        }
      }
      std::this_thread::sleep_for(1s);
      EXPECT_TRUE(PlayerLogsIn(program.Origin()));
    }
    ExpectWithinBudget(program, start, crowd.budgetMiB);
  }
}

using SlicesOfFiles = BackendTest;

TEST_F(SlicesOfFiles, AreTheFilesBytes) {
  const std::filesystem::path file = resources_ / "bundles/catalog.json";
  std::ifstream in(file, std::ios::binary);
  const std::string whole{std::istreambuf_iterator<char>(in), {}};
  const std::size_t size = whole.size();
  ASSERT_GT(size, 200u);
  const struct {
    std::string range;
    std::size_t first;
    std::size_t last;
  } cases[] = {
      {"0-9", 0, 9},
      {"100-199", 100, 199},
      {"100-", 100, size - 1},
      {"-5", size - 5, size - 1},
      {fmt::format("10-{}", size + 1000), 10, size - 1},
  };
  for (const auto& slice : cases) {
    SCOPED_TRACE(slice.range);
    const Socket client(backend_->Origin());
    client.Send("GET /bundles/catalog.json HTTP/1.1\r\nHost: a\r\nRange: bytes=" + slice.range +
                "\r\n\r\n");
    const std::string reply = client.Receive();
    EXPECT_EQ(StatusLine(reply), "HTTP/1.1 206 Partial Content");
    EXPECT_THAT(reply, testing::HasSubstr(fmt::format("\r\nContent-Range: bytes {}-{}/{}\r\n",
                                                      slice.first, slice.last, size)));
    EXPECT_THAT(reply, testing::HasSubstr(fmt::format("\r\nContent-Length: {}\r\n",
                                                      slice.last - slice.first + 1)));
    EXPECT_EQ(reply.substr(reply.find("\r\n\r\n") + 4),
              whole.substr(slice.first, slice.last - slice.first + 1));
  }
}

}  // namespace
}  // namespace lunora::backend
