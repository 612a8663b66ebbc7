/*
 * Plays one session that touches the endpoints listed in its table, then checks the headers the
 * network recorded and the log written meanwhile. The order of the session matters: a device
 * login, a relaunch two days later that has to renew the token, a score and a purchase. The log is
 * checked both for what it must tell and for the tokens and the key it must keep out.
 */
#include <map>
#include <regex>

#include "foundation/frame/environment.h"
#include "journeys/online_journey.h"
#include "online/network/network_manager.h"
#include "online/network/tokens.h"

namespace lunora::playtest {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ContainsRegex;
using testing::Each;
using testing::HasSubstr;
using testing::Key;
using testing::MatchesRegex;
using testing::Not;
using testing::Pair;

using Wire = OnlineJourney;

constexpr char kJson[] = "application/json";

TEST_F(Wire, EachRequestCarriesItsHeadersAndLogsAllButItsSecrets) {
  // Begins before the first login, since the log of auth/login-device is checked as well.
  testing::internal::CaptureStderr();
  LogIn();
  Restart();
  // Long enough for the second login to go through auth/refresh-token, which the checks below rely
  // on.
  Skip(2 * kDay);
  LogIn();
  // Read after the second login, so that it is the token the later requests carry.
  const std::string token = online::Tokens::AccessToken();
  online::NetworkManager::Instance()->CallAPIUpdateLeaderBoard(120, 3);
  Run("tap shopBtn\nuntil GoldTab\ntap GoldTab\nwait 0.5");
  Run("tap gold_handful\nuntil storeBuy\ntap storeBuy\nwait 1");
  const std::string log = testing::internal::GetCapturedStderr();

  const auto json = Pair("Content-Type", kJson);
  const auto etag = Pair("Access-Control-Expose-Headers", "ETag");
  const auto accept = Pair("Accept", kJson);
  const auto bearer = Pair("Authorization", "Bearer " + token);
  // Key matches a header whatever its value, so under Not it demands that the header is absent
  // altogether.
  const auto anyAccept = Key("Accept");
  const auto anyBearer = Key("Authorization");
  using Headers = std::map<std::string, std::string>;
  const struct {
    const char* endpoint;
    testing::Matcher<Headers> headers;
  } requests[] = {
      {"auth/login-device",
       AllOf(Contains(json), Contains(etag), Not(Contains(anyAccept)), Not(Contains(anyBearer)))},
      {"auth/refresh-token",
       AllOf(Contains(json), Contains(etag), Not(Contains(anyAccept)), Not(Contains(anyBearer)))},
      {"public/game-config",
       AllOf(Contains(json), Contains(accept), Contains(etag), Not(Contains(anyBearer)))},
      {"users", AllOf(Contains(json), Contains(accept), Contains(etag), Contains(bearer))},
      {"leader-board/update",
       AllOf(Contains(json), Contains(etag), Contains(bearer), Not(Contains(anyAccept)))},
      {"payment/create",
       AllOf(Contains(json), Contains(etag), Contains(bearer), Not(Contains(anyAccept)),
             Contains(Pair("X-Lunora-home-Signature", MatchesRegex("[0-9a-f]{32}"))))},
  };
  for (const auto& [endpoint, headers] : requests) {
    const auto seen = network.HeadersSeen(endpoint);
    ASSERT_FALSE(seen.empty()) << endpoint;
    // The latest request is the one compared, because those of the first login were sent before
    // the token was renewed.
    EXPECT_THAT(seen.back(), headers) << endpoint;
  }

  // Used in plain and in regex matchers alike. In a regex its dots match any character, the dot
  // itself included.
  const std::string base = network.Origin() + "/api/lunora-home/";
  // Every request is logged with its address, every POST with its body and its answer, and every
  // GET with its answer.
  EXPECT_THAT(log, HasSubstr("info: GET:" + base + "public/game-config\n"));
  EXPECT_THAT(log, HasSubstr("info: GET:" + base + "daily-login\n"));
  EXPECT_THAT(log, ContainsRegex(R"(info: \{"data":\{"dayLogin":0,"isReceiveReward":)"));
  // The body must stand on the line right after the address. The part before "info: " is free, so
  // whatever the logger puts in front does not matter.
  EXPECT_THAT(log, ContainsRegex("info: POST:" + base + "leader-board/update\n[^\n]* info: " +
                                 R"(\{"goldScore":120,"levelScore":3\})" + "\n"));
  EXPECT_THAT(log, ContainsRegex("info: POST:" + base + "auth/login-device\n[^\n]* info: " +
                                 R"(\{"device":"[^"]*","request":"clickLogin"\})" + "\n"));

  // The tokens are neither sent to the log in a body nor in an answer.
  EXPECT_THAT(log, HasSubstr("info: POST:" + base + "auth/refresh-token\n"));
  // Looks for the field names, not the values, so a body or answer logged with such a field fails
  // whatever token it holds.
  for (const char* secret : {"refreshToken", "accessToken"}) {
    EXPECT_THAT(log, Not(HasSubstr(secret)));
  }

  // The payment logs its signature, and never the text signed, which holds the key.
  const std::string signature =
      network.HeadersSeen("payment/create").back().at("X-Lunora-home-Signature");
  EXPECT_THAT(log, HasSubstr("info: Input Data encoded :  " + signature + "\n"));
  EXPECT_THAT(log, ContainsRegex("info: POST:" + base + R"(payment/create\?t=[0-9]+)" + "\n"));
  EXPECT_THAT(log, HasSubstr(R"(info: Response: {"data":{"iapId":"gold_handful",)"));
  EXPECT_THAT(log, Not(HasSubstr(GameStatics::SecretKey())));
  EXPECT_THAT(log, Not(HasSubstr(R"(:{"t":")")));
}

}  // namespace
}  // namespace lunora::playtest
