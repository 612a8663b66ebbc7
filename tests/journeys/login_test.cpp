/*
 * Logs in against a back end whose replies can be refused, delayed or dropped, and checks which
 * requests the game sends, what the player sees meanwhile and which record wins. Requests are
 * counted from the last Forget, so it comes before the step under test. A delayed reply is let go
 * by Heal and Settle together.
 */
#include <fstream>
#include <sstream>

#include "foundation/frame/scene_load_manager.h"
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
using testing::IsEmpty;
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

  // Each row gives the days away and the requests expected. At once both tokens still hold; after
  // 2 days the access token has run out and is renewed; after 31 more the refresh token has too,
  // and the device logs in again as the same user.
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
  // Two days on, the access token is out of date, so sending the piece added below takes a renewal
  // first. Both the old and the new pair are then searched for.
  Skip(2 * kDay);
  const std::string device = State("/record/deviceId");
  UserDataManager::Instance()->AddNewFurnitureById("cottage.stool", 1);
  Run("pause\nresume\nwait 1");
  secrets.insert(secrets.end(), {online::Tokens::AccessToken(), online::Tokens::RefreshToken()});
  Run("quit");

  std::string written = testing::internal::GetCapturedStderr();
  // Shows that requests are logged at all; without it, finding no secret would prove nothing.
  ASSERT_THAT(written, HasSubstr(kRefresh));
  // The device id is looked for in the log alone, so this comes before the files are appended.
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
  // Refuses two requests, one for each score. Both wait for the same renewal and are sent again,
  // which makes 100 + 20 = 120.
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
  // This refusal leads to a new device login instead of a renewal. The request is not repeated
  // after it, so its caller must hear of the failure, and once only.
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
  // The first try and one repeat; after longer waits three more follow, and the game gives up at
  // five.
  EXPECT_THAT(network.Seen(kScore), SizeIs(2));
  Run("wait 20");
  EXPECT_THAT(network.Seen(kScore), SizeIs(5));
}

TEST_F(Login, AFailedLoginSaysSoAndOffersTheButtonAgain) {
  // The login meets the default fault, a dropped connection, a success without the expected data,
  // and two refusals. Each must end in the message and the button, with no more than six requests.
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
  // The message comes between 5 and 5.7 seconds of waiting. The score stays unsent all that time
  // and goes out once when the renewal ends.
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

TEST_F(Login, ALateRecordKeepsTheHomeBehindTheCurtainAndTheHomeStartsFromIt) {
  LogIn();
  Run("furnish cottage\nset gold 4321");
  // Spent on the back-end's copy: a device that has lost its save would have it back.
  const int rockets = --UserDataManager::Instance()->UserData.bonusData.at(0).num;
  const Json furniture = State("/record/listFurniture");
  struct Case {
    const char* trying;
    bool saveLost;
  };
  // What the player tries while the record is late: nothing, the shop, picking up a piece, and
  // starting a level, the last on a device that has lost its save.
  for (const Case late : {Case{"", false},
                          {"tap shopBtn", false},
                          {"hold 854 399 0.6\nwait 0.4\ntap Color B", false},
                          {"tap closeButton\nwait 1\ntap playMatch3Btn\nwait 1", true}}) {
    SCOPED_TRACE(late.trying);
    // The home owes a new chapter at its next start.
    if (late.saveLost) Run("set level 45");
    Run("quit");
    if (late.saveLost) {
      for (const char* file : {"filesuserdata.json", "preferences.json"}) {
        ASSERT_TRUE(std::filesystem::remove(options.data / file)) << file;
      }
    }
    Run("launch\nuntil loginGuestButton");
    // With 0 on the device, the 4,321 checked further down can only come from the back end.
    if (!late.saveLost) Run("set gold 0");
    network.Break("users", {.kind = Fault::Kind::Delay});
    network.Forget();
    Run("tap loginGuestButton\nwait 4");
    std::istringstream lines(late.trying);
    // Execute is called directly because these lines may fail behind the curtain, and Run would
    // throw at the first that does.
    for (std::string line; std::getline(lines, line);) Execute(Player(), line);
    EXPECT_EQ(State("/scene"), "Login");
    EXPECT_THAT(State("/buttons"), IsEmpty()) << "the curtain takes every touch";
    EXPECT_EQ(State("/loggedIn"), false);

    network.Heal();
    Settle();
    Run("until Main");
    Player().RunUntil([] { return !SceneLoadManager::Instance()->isTrasitioning; });
    // The greetings, the new chapter's among them, each come once the one before is closed.
    for (int greetings = 0; greetings < 4; ++greetings) {
      Run("wait 1.5");
      const Json popups = State("/popups");
      // Stops early when no greeting is left, or at PopupPrePlay, which must stay open for the
      // steps below.
      if (popups.empty() || popups == Json{"PopupPrePlay"}) break;
      Run("tap closeButton");
    }
    ASSERT_EQ(State("/loggedIn"), true);
    EXPECT_THAT(State("/texts"), Contains("4,321"));
    EXPECT_EQ(State("/record/listFurniture"), furniture);
    EXPECT_FALSE(home::MenuManager::Instance()->IsOnAdjustMode());
    if (late.saveLost) {
      EXPECT_EQ(State("/record/level"), 45);
      EXPECT_THAT(network.Seen("room/create"), SizeIs(1)) << "the start checks ran for it";
      if (State("/popups") != Json{"PopupPrePlay"}) Run("tap playMatch3Btn\nuntil playButton");
      Run("tap playButton\nuntil game");
    }
    EXPECT_EQ(State("/record/bonusData/0/num"), rockets);
  }
}

TEST_F(Login, ARecordRefusedForAnOldTokenIsWaitedForThroughTheRenewal) {
  LogIn();
  Run("set gold 4321");
  Restart();
  Run("set gold 0");
  network.Forget();
  // Only the first request for the record is refused. The repeat has to wait for the delayed
  // renewal, and the login scene stays until then, which makes two requests in all.
  network.Break("users", Fault::Refusal("Unauthorized", 1));
  network.Break(kRefresh, {.kind = Fault::Kind::Delay});
  Run("tap loginGuestButton\nwait 4");
  EXPECT_EQ(State("/scene"), "Login");

  network.Heal();
  Settle();
  Run("until Main");
  EXPECT_THAT(network.Seen("users"), SizeIs(2));
  EXPECT_EQ(State("/loggedIn"), true);
  Player().RunUntil([] { return !SceneLoadManager::Instance()->isTrasitioning; });
  EXPECT_THAT(State("/texts"), Contains("4,321"));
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
  // A player of its own, so not the 77 set in production.
  EXPECT_EQ(State("/record/gold"), 0);

  // What could not be sent to staging goes there later, and not over the production player.
  network.Break("item/update", {.times = 1});
  // The upload that failed leaves staging's record still owed, so the game comes back on staging
  // and does not offer the choice. Once the login has sent it, the next restart is in production
  // again.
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
