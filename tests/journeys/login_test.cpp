#include <fstream>

#include "engine/scene/scenes.h"
#include "foundation/player/user_data_manager.h"
#include "home/menu/menu_manager.h"
#include "journeys/online_journey.h"
#include "online/network/network_manager.h"
#include "online/network/tokens.h"

namespace lunora::playtest {
namespace {

using online::NetworkManager;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

using Login = OnlineJourney;

constexpr char kLogin[] = "auth/login-device";
constexpr char kRefresh[] = "auth/refresh-token";
constexpr char kScore[] = "leader-board/update";
constexpr char kUnreachable[] =
    "Unable to connect to the server. Please try again in a few minutes.";

TEST_F(Login, TheDeviceLogsInThenReusesRefreshesAndOutlivesItsTokens) {
  LogIn();
  EXPECT_EQ(State("/loggedIn"), true);
  EXPECT_EQ(State("/record/rooms/0/floorWidth"), 16);
  EXPECT_THAT(network.Seen(kLogin), ElementsAre(HasSubstr(R"("request":"clickLogin")")));
  const Json userId = State("/record/userId");

  const struct { int daysAway, logins, refreshes; } visits[] = {{0, 0, 0}, {2, 0, 1}, {31, 1, 0}};
  for (const auto& visit : visits) {
    Restart();
    Skip(visit.daysAway * kDay);
    network.Forget();
    LogIn();
    EXPECT_THAT(network.Seen(kLogin), SizeIs(visit.logins)) << visit.daysAway;
    EXPECT_THAT(network.Seen(kRefresh), SizeIs(visit.refreshes)) << visit.daysAway;
    EXPECT_EQ(State("/loggedIn"), true);
    EXPECT_EQ(State("/record/userId"), userId);
  }
}

TEST_F(Login, TokensAreNeitherLoggedNorStoredInTheClear) {
  testing::internal::CaptureStderr();
  LogIn();
  std::vector secrets{online::Tokens::AccessToken(), online::Tokens::RefreshToken()};
  Skip(2 * kDay);
  const std::string device = State("/record/deviceId");
  UserDataManager::Instance()->AddNewFurnitureById("cottage.stool", 1);
  Run("pause\nresume\nwait 1");
  secrets.insert(secrets.end(), {online::Tokens::AccessToken(), online::Tokens::RefreshToken()});
  Run("quit");

  std::string written = testing::internal::GetCapturedStderr();
  ASSERT_THAT(written, HasSubstr(kRefresh));
  EXPECT_EQ(written.find(device), std::string::npos);
  for (const auto& file : std::filesystem::recursive_directory_iterator(options.data)) {
    if (!file.is_regular_file()) continue;
    std::ifstream bytes(file.path());
    written.append(std::istreambuf_iterator<char>(bytes), {});
  }
  for (const std::string& secret : secrets) EXPECT_EQ(written.find(secret), std::string::npos);

  // Without their key the tokens are lost, which costs one device login.
  std::filesystem::remove(options.data / "protected.key");
  Run("launch");
  LogIn();
  EXPECT_EQ(State("/loggedIn"), true);
}

TEST_F(Login, RefusedRequestsShareOneRenewalAndAreSentAgain) {
  LogIn();
  network.Forget();
  network.Break(kScore, Fault::Refusal("Unauthorized", 2));
  NetworkManager::Instance()->CallAPIUpdateLeaderBoard(100, 1);
  NetworkManager::Instance()->CallAPIUpdateLeaderBoard(20, 1);
  Run("wait 1");
  EXPECT_THAT(network.Seen(kRefresh), SizeIs(1));
  EXPECT_EQ(State("/record/userLeaderBoard/gold_score"), 120);
}

TEST_F(Login, AForcedLoginDoesNotPassTheRequestOffAsDone) {
  LogIn();
  network.Forget();
  network.Break("room/update", Fault::Refusal("Please login again"));
  std::vector<std::string> heard;
  NetworkManager::Instance()->CallAPIUpdateRoomData(
      [&] { heard.push_back("grown"); }, [&](const auto&) { heard.push_back("failed"); });
  Run("wait 1");
  EXPECT_THAT(heard, ElementsAre("failed"));
  EXPECT_THAT(network.Seen("room/update"), SizeIs(1));
  EXPECT_THAT(network.Seen(kLogin), ElementsAre(HasSubstr("login in-game")));
  EXPECT_FALSE(online::Tokens::IsRefreshExpired());
}

TEST_F(Login, EndlessRefusalsAreRetriedWithPausesAndThenGivenUp) {
  LogIn();
  network.Break(kScore, Fault::Refusal("Unauthorized"));
  NetworkManager::Instance()->CallAPIUpdateLeaderBoard(100, 1);
  Run("wait 0.9");
  EXPECT_THAT(network.Seen(kScore), SizeIs(2));
  Run("wait 20");
  EXPECT_THAT(network.Seen(kScore), SizeIs(5));
}

TEST_F(Login, AFailedLoginSaysSoAndOffersTheButtonAgain) {
  for (const Fault& fault :
       {Fault{}, Fault{.kind = Fault::Kind::Drop}, Fault{.status = 200, .body = R"({"data": {}})"},
        Fault::Refusal("Unauthorized"), Fault::Refusal("Please login again")}) {
    SCOPED_TRACE(fault.body);
    network.Forget();
    network.Break(kLogin, fault);
    Run("until loginGuestButton\ntap loginGuestButton");
    EXPECT_TRUE(Player().RunUntil([this] {
      const Json texts = State("/texts");
      return std::count(texts.begin(), texts.end(), kUnreachable) > 0;
    }));
    Run("until loginGuestButton\nwait 2");
    EXPECT_LE(network.Seen(kLogin).size(), 6u);
  }
  network.Heal();
  LogIn();
  EXPECT_EQ(State("/loggedIn"), true);
}

TEST_F(Login, ASlowRenewalIsMentionedAndHoldsRequestsBackUntilItEnds) {
  LogIn();
  network.Break(kRefresh, {.kind = Fault::Kind::Delay});
  NetworkManager::Instance()->RefreshAccessToken({}, /*force=*/false);
  NetworkManager::Instance()->CallAPIUpdateLeaderBoard(100, 1);
  Run("wait 5");
  EXPECT_THAT(State("/texts"), testing::Not(Contains(kUnreachable)));
  Run("wait 0.7");
  EXPECT_THAT(State("/texts"), Contains(kUnreachable));
  EXPECT_THAT(network.Seen(kScore), SizeIs(0));

  network.Heal();
  Settle();
  Run("wait 1");
  EXPECT_THAT(network.Seen(kScore), SizeIs(1));
}

TEST_F(Login, ARecordThatComesAfterTheHomeHasStartedIsShown) {
  LogIn();
  Run("set gold 4321\nquit");
  Run("launch");
  Run("set gold 0");
  network.Break("users", {.kind = Fault::Kind::Delay});
  LogIn();
  EXPECT_EQ(State("/loggedIn"), false);

  network.Heal();
  Settle();
  Run("wait 5");
  if (!State("/popups").empty()) Run("tap closeButton\nwait 1");
  EXPECT_EQ(State("/loggedIn"), true);
  EXPECT_THAT(State("/texts"), Contains("4,321"));
}

TEST_F(Login, ARecordThatComesAfterTheHomeHasStartedLeavesWhatThePlayerIsDoing) {
  LogIn();
  Run("furnish cottage\nset gold 4321");
  for (const char* doing :
       {"tap shopBtn\nuntil PopupShop", "hold 854 399 0.6\nwait 0.4\ntap rotationTempFurnButton"}) {
    SCOPED_TRACE(doing);
    Restart();
    Run("set gold 0");
    network.Break("users", {.kind = Fault::Kind::Delay});
    LogIn();
    Run(doing);
    const Json popups = State("/popups");
    const bool adjusting = home::MenuManager::Instance()->IsOnAdjustMode();
    const Ref<home::MenuManager> home = home::MenuManager::Instance();

    network.Heal();
    Settle();
    Run("wait 5");
    ASSERT_EQ(State("/loggedIn"), true);
    EXPECT_EQ(State("/record/gold"), 4321);
    EXPECT_TRUE(home) << "the home has been loaded again";
    EXPECT_EQ(State("/popups"), popups);
    EXPECT_EQ(home::MenuManager::Instance()->IsOnAdjustMode(), adjusting);
    if (adjusting) Run("tap CancelAdjustFurn");
  }
}

TEST_F(Login, ARecordThatComesDuringALevelLeavesItsMusicAlone) {
  LogIn();
  Restart();
  network.Break("users", {.kind = Fault::Kind::Delay});
  LogIn();
  Scenes::Load("game");
  Run("wait 0.2");
  network.Heal();
  Settle();
  Run("wait 0.2");
  ASSERT_EQ(State("/loggedIn"), true);
  EXPECT_EQ(Player().Heard().music, "Music_Game");
}

TEST_F(Login, EachEnvironmentHasItsOwnPlayer) {
  LogIn();
  Run("set gold 77");
  Restart();
  ASSERT_THAT(State("/buttons"), Contains("domainSelect"));
  Run("tap domainSelect\nuntil Staging\ntap Staging");
  network.Forget();
  LogIn();
  EXPECT_THAT(network.Seen("users"), Contains(HasSubstr("/stg/api/lunora-home/users")));
  EXPECT_EQ(State("/record/gold"), 0);

  // What could not be sent to staging goes there later, and not over the production player.
  network.Break("item/update", {.times = 1});
  Restart();
  EXPECT_THAT(State("/texts"), Contains("Staging"));
  EXPECT_THAT(State("/buttons"), testing::Not(Contains("domainSelect")));
  LogIn();
  Restart();
  LogIn();
  EXPECT_EQ(State("/record/gold"), 77);
}

}  // namespace
}  // namespace lunora::playtest
