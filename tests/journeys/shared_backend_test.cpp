/*
 * Runs the backend as a child process and lets two devices take turns posting a score to it, to
 * check that either player ends up seeing the other's entry. SetUp spawns the server and waits for
 * its client settings, which Visit copies into a device's folder before a Driver starts there. The
 * server and its data outlive the visits, so the board carries over from one player to the next.
 */
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "journeys/journey.h"
#include "online/network/network_manager.h"
#include "platform/desktop/folders.h"
#include "playtest/routes.h"
#include "playtest/screen_probe.h"

namespace lunora::playtest {
namespace {

/// The program lunora-backend, running for as long as the test does.
class SharedBackend : public testing::Test {
 protected:
  void SetUp() override {
    // Port 0 lets the system pick a free port.
    std::string words[] = {platform::ShippedResourceFolder().parent_path() / "lunora-backend",
                           "--data=" + folder_.Path().string(), "--listen=127.0.0.1:0"};
    char* arguments[] = {words[0].data(), words[1].data(), words[2].data(), nullptr};
    ASSERT_EQ(posix_spawn(&server_, arguments[0], nullptr, nullptr, arguments, environ), 0);
    // waitpid with WNOHANG gives 0 while the child still runs, so a server that dies early fails
    // the test instead of leaving it to wait forever.
    while (!exists(settings_)) {
      ASSERT_EQ(waitpid(server_, nullptr, WNOHANG), 0) << "it has ended";
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  void TearDown() override {
    // Without that file SetUp has failed, and there may be no child to stop: kill with a pid of 0
    // would signal the test's own process group.
    if (!exists(settings_)) return;
    int status = -1;
    kill(server_, SIGTERM);
    waitpid(server_, &status, 0);
    EXPECT_EQ(status, 0);
  }

  /// Plays on that device, scores, and gives what its leaderboard then shows.
  std::vector<std::string> Visit(const std::string& device, int score) {
    const auto data = folder_.Path() / device;
    // create_directory is true only when it has made the folder, so a device that comes back keeps
    // its settings and whatever it saved.
    if (create_directory(data)) copy(settings_, data / "settings.json");
    Driver player({.data = data, .skipTutorial = true});
    GoHome(player);
    online::NetworkManager::Instance()->CallAPIUpdateLeaderBoard(score, 1);
    player.Wait(0.2);
    player.Tap("OnLeaderboardButtonClicked");
    player.Wait(4);
    return VisibleTexts();
  }

 private:
  TemporaryFolder folder_;
  // Built from folder_, so it must stay declared after it.
  std::filesystem::path settings_ = folder_.Path() / "client-settings.json";
  pid_t server_ = 0;
};

TEST_F(SharedBackend, TwoPlayersSeeEachOtherOnTheBoard) {
  Visit("first", 111);
  EXPECT_THAT(Visit("second", 222), testing::IsSupersetOf({"Guest 1001", "111"}));
  EXPECT_THAT(Visit("first", 1), testing::IsSupersetOf({"Guest 1002", "222"}));
}

}  // namespace
}  // namespace lunora::playtest
