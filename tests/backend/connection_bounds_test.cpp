#include <gmock/gmock.h>

#include "backend/attacked_backend.h"

// Each bound that one connection is held to, through the real back-end: at the bound the game's
// requests still pass, past it the client is refused or cut off.
namespace lunora::backend {
namespace {

using namespace std::chrono_literals;

std::string Head(const std::string& fields) {
  return "GET /api/ip HTTP/1.1\r\nHost: a\r\n" + fields + "\r\n";
}

std::string Fields(int count) {
  std::string fields;
  for (int each = 0; each < count; ++each) fields += fmt::format("X-{}: a\r\n", each);
  return fields;
}

TEST(ConnectionBounds, AHeadPastItsBytesOrItsFieldsIsRefused) {
  const Program program;
  const struct {
    const char* head;
    std::string bytes;
    const char* status;
  } cases[] = {
      {"15 KiB", Head("X-Pad: " + std::string(15 << 10, 'a') + "\r\n"), "HTTP/1.1 200 OK"},
      {"20 KiB", Head("X-Pad: " + std::string(20 << 10, 'a') + "\r\n"), "HTTP/1.1 400 Bad Request"},
      {"60 fields", Head(Fields(60)), "HTTP/1.1 200 OK"},
      {"100 short fields", Head(Fields(100)), "HTTP/1.1 400 Bad Request"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.head);
    const Socket client(program.Origin(), "127.0.0.2");
    client.Send(each.bytes);
    EXPECT_EQ(StatusLine(client.Receive(5s)), each.status);
  }
}

/// The largest file that the back-end serves, with its size.
std::pair<std::string, std::uintmax_t> LargestBundle() {
  const std::filesystem::path bundles =
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources/bundles";
  std::pair<std::string, std::uintmax_t> largest;
  for (const auto& file : std::filesystem::directory_iterator(bundles)) {
    if (file.file_size() > largest.second) largest = {file.path().filename(), file.file_size()};
  }
  return largest;
}

TEST(ConnectionBounds, AClientThatNeverReadsItsReplyIsCutOff) {
  const Program program;
  const auto [name, size] = LargestBundle();
  // The system takes some MiB of a reply into its buffers; only beyond them does it wait.
  ASSERT_GT(size, 3u << 20) << "a reply larger than what the system buffers";
  // A small window, so that the reply waits for the client and not the client for the reply.
  const Socket client(program.Origin(), "127.0.0.2", 4096);
  client.Send(fmt::format("GET /bundles/{} HTTP/1.1\r\nHost: a\r\n\r\n", name));
  // Past the reply's deadline, whatever has not left the server by then never does.
  std::this_thread::sleep_for(15s);
  const std::string received = client.Receive(5s);
  std::cout << fmt::format("{} of the {} bytes came\n", received.size(), size);
  EXPECT_EQ(StatusLine(received), "HTTP/1.1 200 OK");
  EXPECT_LT(received.size(), size) << "the whole reply waited for the client";
}

TEST(ConnectionBounds, AClientThatSendsOnAfterItsReplyIsCutOff) {
  const Program program;
  const Socket client(program.Origin(), "127.0.0.2");
  client.Send(Head(""));
  EXPECT_EQ(StatusLine(client.Receive(5s)), "HTTP/1.1 200 OK");
  // What follows the reply is read and thrown away only a while, however it keeps coming.
  const std::string more(1 << 10, 'a');
  const auto until = std::chrono::steady_clock::now() + 5s;
  bool open = true;
  while (open && std::chrono::steady_clock::now() < until) {
    open = client.Send(more);
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_FALSE(open) << "the back-end read on for 5 s";
}

}  // namespace
}  // namespace lunora::backend
