#include <gmock/gmock.h>

#include <map>
#include <set>

#include "backend/backend_fixture.h"
#include "backend/support/crypto.h"

namespace lunora::backend {
namespace {

using Rewards = BackendTest;

constexpr char kNotifications[] = "public/notification/notification";

void Score(const Player& player, int gold) {
  ASSERT_EQ(player.Post("leader-board/update", {{"goldScore", gold}, {"levelScore", 1}}).status,
            200);
}

Json Board(const Player& player, const std::string& period) {
  return player.Get("public/leader-board/list-top?userId=nobody&queryTime=" + period).Data();
}

Reply Pay(const Player& player, const std::string& iapId, const std::string& path,
          const std::string& key) {
  const std::string body = Json{{"paymentId", "p1"}, {"paymentTime", 1}, {"iapId", iapId}}.dump();
  const std::string signature = Md5Hex("POST:" + path + R"(:{"t":"77"}:)" + body + ":" + key);
  return player.PostText("payment/create?t=77", body, {{"X-Lunora-home-Signature", signature}});
}

TEST_F(Rewards, EachDayIsClaimedOnceAndTheCalendarStartsAgain) {
  for (int claims = 0; claims < 8; ++claims) {
    const Player player = LogIn("a");
    Json expected = {{"timestampEndToday", now_ + kDay.seconds / 2},
                     {"dayLogin", claims % 7},
                     {"isReceiveReward", true}};
    EXPECT_EQ(player.Get("daily-login").Data(), expected);
    expected["isReceiveReward"] = false;
    EXPECT_EQ(player.Post("daily-login/update", {{"timestampLogin", 0}}).Data(), expected);
    EXPECT_EQ(player.Post("daily-login/update", {{"timestampLogin", now_ * 2}}).status, 409);
    now_ += kDay.seconds * (claims == 2 ? 3 : 1);
  }
}

TEST_F(Rewards, ABoardListsTheBestFiftyOfItsPeriod) {
  const Player last = LogIn("last");
  EXPECT_TRUE(Board(last, "date")["list"].empty());
  for (int i = 0; i < 50; ++i) Score(LogIn(std::to_string(i)), 100 + i);
  Score(last, 100);
  Json board = Board(last, "date");
  EXPECT_EQ(board["list"].size(), 50u);
  EXPECT_EQ(board["list"][0]["goldScore"], 149);
  EXPECT_EQ(board["user"]["ranking"], -1) << "the earlier of equal scores comes first";
  EXPECT_EQ(board["user"]["goldScore"], 100);

  now_ += kDay.seconds;
  Score(last, 60);
  EXPECT_EQ(Board(last, "date")["list"].size(), 1u);
  board = Board(last, "week");
  EXPECT_EQ(board["user"]["ranking"], 0);
  EXPECT_EQ(board["user"]["goldScore"], 160);
  EXPECT_EQ(board["user"]["timestamp"], kMondayNoon - kDay.seconds / 2);
}

TEST_F(Rewards, EqualScoresRankByWhenTheyWereReachedAndThenByWhoFirstScored) {
  const std::vector<std::string> names = {"a", "b", "e", "c", "d"};
  std::map<std::string, Player> players;
  std::map<std::string, std::string> nameOf;
  for (const std::string& name : names) {
    players.emplace(name, LogIn(name));
    nameOf[players.at(name).Record()["userId"]] = name;
  }
  for (const char* name : {"a", "b", "e"}) Score(players.at(name), 50);
  now_ += 10;
  Score(players.at("c"), 30);
  now_ += 10;
  Score(players.at("c"), 20);
  Score(players.at("d"), 60);
  now_ += 10;
  Score(players.at("a"), 0);

  const std::vector<std::string> expected = {"d", "b", "e", "c", "a"};
  for (const char* period : {"date", "week"}) {
    SCOPED_TRACE(period);
    std::vector<std::string> listed;
    const Json board = Board(players.at("a"), period);
    for (const Json& entry : board["list"]) {
      listed.push_back(nameOf.at(entry["userId"]));
    }
    EXPECT_EQ(listed, expected);
    for (std::size_t place = 0; place < expected.size(); ++place) {
      EXPECT_EQ(Board(players.at(expected[place]), period)["user"]["ranking"], place);
    }
  }
}

TEST_F(Rewards, TheTopThreeAreNotifiedUntilTheyHaveReadIt) {
  for (int place = 1; place <= 4; ++place) Score(LogIn(std::to_string(place)), 1000 - place);
  const Json recordBefore = LogIn("2").Record();
  EXPECT_TRUE(LogIn("2").Get(kNotifications).Data()["docs"].empty());

  now_ += kDay.seconds;
  const Player second = LogIn("2");
  const Json docs = second.Get(kNotifications).Data()["docs"];
  ASSERT_EQ(docs.size(), 1u);
  const Json reward = Json::parse(docs[0]["reward"].get<std::string>());
  EXPECT_EQ(reward["type"], "daily");
  EXPECT_EQ(reward["top"], 2);
  EXPECT_EQ(second.Record(), recordBefore) << "the game grants the chest, and uploads it";
  EXPECT_EQ(second.Get(kNotifications).Data()["docs"], docs);

  const Json mark = {{"id", docs[0]["id"]}};
  EXPECT_EQ(LogIn("4").Post("public/notification/update-read", mark).status, 404);
  EXPECT_EQ(second.Post("public/notification/update-read", mark).status, 200);
  EXPECT_TRUE(second.Get(kNotifications).Data()["docs"].empty());

  now_ += kWeek.seconds;
  EXPECT_EQ(LogIn("3").Get(kNotifications).Data()["docs"].size(), 2u);
  EXPECT_TRUE(LogIn("4").Get(kNotifications).Data()["docs"].empty());
}

TEST_F(Rewards, APaymentNeedsItsEnvironmentsSignatureAndIsRecordedOnce) {
  const Json keys = Json::parse(backend_->ClientSettings())["signingKeys"];
  const std::string path = "lunora-home/payment/create";
  const Player player = LogIn("a");
  EXPECT_EQ(Pay(player, "gold_wagon", path, keys["development"]).status, 403);
  EXPECT_EQ(Pay(player, "gold_moon", path, keys["production"]).status, 404);

  const Json paid = Pay(player, "gold_handful", path, keys["production"]).Data();
  EXPECT_EQ(Json::parse(paid["reward"].get<std::string>())["gold"], 1000);
  EXPECT_EQ(Pay(player, "gold_wagon", path, keys["production"]).Data(), paid);
  EXPECT_EQ(player.Record()["gold"], 0);

  const Player tester = LogIn("a", "/stg/api/lunora-home/");
  EXPECT_EQ(Pay(tester, "gold_wagon", "api/" + path, keys["development"]).status, 200);
}

TEST_F(Rewards, SeasonalPlansAreListedInTheirSeasonAndGrantFinalKinds) {
  const auto plans = [this] { return LogIn("a").Get("public/game-config").Data()["listPlan"]; };
  EXPECT_THAT(plans().dump(), testing::Not(testing::HasSubstr("halloween")));

  const std::filesystem::path edited = folder_ / "resources";
  std::filesystem::create_directory(edited);
  for (const char* name : {"backend", "GameConfig.json"}) {
    std::filesystem::copy(resources_ / name, edited / name,
                          std::filesystem::copy_options::recursive);
  }
  Json game = ReadJsonFile(edited / "backend/game.json");
  game["season"] = "halloween";
  WritePrivateFile(edited / "backend/game.json", game.dump());
  WritePrivateFile(edited / "backend/plans.json", R"([{"iapId": "spooky", "season": "halloween",
    "item": [{"typePlay": 2, "typeItem": 3, "quantity": 60}]}])");
  resources_ = edited;
  Restart();

  EXPECT_EQ(plans()[0]["item"][0]["typePlay"], 2);
  const std::string key = Json::parse(backend_->ClientSettings())["signingKeys"]["production"];
  const Json paid = Pay(LogIn("a"), "spooky", "lunora-home/payment/create", key).Data();
  EXPECT_EQ(Json::parse(paid["reward"].get<std::string>())["item"][0]["typePlay"], 5);
}

TEST_F(Rewards, EveryShippedRewardCanBeGrantedAndPictured) {
  std::set<std::string> catalogue = {""};
  for (const Json& entry : ReadJsonFile(resources_ / "backend/furniture.json")) {
    catalogue.insert(entry["id"]);
  }
  for (const char* file : {"backend/game.json", "backend/plans.json"}) {
    const Json values = ReadJsonFile(resources_ / file).flatten();
    for (const auto& [pointer, id] : values.items()) {
      EXPECT_TRUE(!pointer.ends_with("/furnitureId") || catalogue.contains(id)) << id;
    }
  }
  for (const Json& plan : ReadJsonFile(resources_ / "backend/plans.json")) {
    if (plan["iapId"] == "offer_hearts") continue;
    for (const Json& item : plan["item"]) EXPECT_LE(item["typePlay"], 1) << plan["iapId"];
  }
}

}  // namespace
}  // namespace lunora::backend
