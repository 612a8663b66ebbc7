#include <gmock/gmock.h>

#include <fstream>

#include "backend/backend_fixture.h"

namespace lunora::backend {
namespace {

using Players = BackendTest;

Json Profile() {
  return R"({"nameDisplay": "Rob'); DROP TABLE players; --", "avatar": "anonymous", "exp": 1,
    "level": 7, "gold": -20, "star": 3, "liveFullAt": 5000000000, "lastUserFurnID": 1,
    "unlimited": {"lives": 11, "rocket": 12, "bomb": 13, "rainbow": 14}})"_json;
}

Json Growth(int chapterId, const Json& userId = "") {
  return {{"userId", userId},
          {"chapterId", chapterId},
          {"floorWidth", 4},
          {"floorHeight", 4},
          {"wallHeight", 0}};
}

TEST_F(Players, ANewDeviceGetsTheFirstRoomAndTheStartingItems) {
  const Player first = LogIn("a");
  EXPECT_EQ(first.tokens.value("isNew", false), true);
  const Json record = first.Record();
  // A later login replaces the first one's tokens, so the record is read before it.
  EXPECT_FALSE(LogIn("a").tokens.contains("isNew")) << "only the login that made the player";
  EXPECT_EQ(record["level"], 1);
  ASSERT_EQ(record["rooms"].size(), 1u);
  EXPECT_EQ(record["rooms"][0], (Json{{"userId", record["userId"]},
                                      {"chapterId", 0},
                                      {"floorWidth", 16},
                                      {"floorHeight", 16},
                                      {"wallHeight", 10}}));
  EXPECT_EQ(record["items"].size(), 7u);
  for (const Json& item : record["items"]) EXPECT_GT(item["quantity"], 0);
}

TEST_F(Players, UploadsOutliveARestartAndStayInTheirEnvironment) {
  const Json items = R"([{"typePlay": 1, "typeItem": 2, "quantity": 9}])"_json;
  const Json furniture = R"json([{"furnitureId": "gone.chair", "idUserFurniture": "a_1",
    "position": "(-1, -2, 0)", "currentColor": "B", "currentRotation": 2, "isPlaced": true,
    "wallDirection": "right", "chapterId": 0}])json"_json;
  const Player player = LogIn("a");
  player.Post("users/update", Profile());
  player.Post("item/update", {{"items", items}});
  player.Post("furniture/update", {{"furniture", furniture}});
  const Json keys = Json::parse(backend_->ClientSettings())["signingKeys"];
  Restart();

  const Json record = LogIn("a").Record();
  Json expected = Profile();
  expected.erase("avatar");
  expected.update({{"items", items}, {"furniture", furniture}});
  for (const auto& [key, value] : expected.items()) EXPECT_EQ(record[key], value) << key;
  EXPECT_EQ(Json::parse(backend_->ClientSettings())["signingKeys"], keys);

  EXPECT_EQ(LogIn("a", "/dev/api/lunora-home/").Record()["level"], 1);
  Player visitor = LogIn("a", "/stg/api/lunora-home/");
  visitor.base = "/dev/api/lunora-home/";
  EXPECT_EQ(visitor.Get("users").status, 401);
}

TEST_F(Players, TokensExpireRefreshOnceAndAreStoredHashed) {
  Player player = LogIn("a");
  const Json first = player.tokens;
  for (const auto& file : std::filesystem::directory_iterator(folder_ / "data")) {
    std::ostringstream bytes;
    bytes << std::ifstream(file.path()).rdbuf();
    for (const char* kind : {"accessToken", "refreshToken"}) {
      EXPECT_EQ(bytes.str().find(first[kind].get<std::string>()), std::string::npos);
    }
  }
  const auto refresh = [&player](const Json& token) {
    return player.Post("auth/refresh-token", {{"refreshToken", token}});
  };
  EXPECT_EQ(refresh(first["accessToken"]).Message(), "Please login again");

  now_ = first["accessTokenExpireAt"].get<std::int64_t>() + 1;
  EXPECT_EQ(player.Get("users").Message(), "Unauthorized");
  player.tokens = refresh(first["refreshToken"]).Data();
  EXPECT_EQ(player.Get("users").status, 200);
  EXPECT_EQ(refresh(first["refreshToken"]).Message(), "Please login again");

  now_ = player.tokens["refreshTokenExpireAt"].get<std::int64_t>() + 1;
  EXPECT_EQ(refresh(player.tokens["refreshToken"]).Message(), "Please login again");
}

TEST_F(Players, RoomsOpenInOrderAndGrowTo28ForTheirOwnerOnly) {
  const Player player = LogIn("a");
  const Player other = LogIn("b");
  const Json before = other.Record();
  Json reachedTheSecondChapter = Profile();
  reachedTheSecondChapter["level"] = 21;
  player.Post("users/update", reachedTheSecondChapter);
  EXPECT_EQ(player.Post("room/create", {{"chapterId", 2}}).status, 409);
  EXPECT_EQ(player.Post("room/create", {{"chapterId", 1}}).Data()["floorWidth"], 16);
  EXPECT_EQ(player.Post("room/create", {{"chapterId", 1}}).status, 409);
  EXPECT_EQ(player.Post("room/update", Growth(2)).status, 404);
  for (const int status : {200, 200, 200, 409}) {
    EXPECT_EQ(player.Post("room/update", Growth(0, before["userId"])).status, status);
  }
  EXPECT_EQ(player.Record()["rooms"][0]["floorHeight"], 28);
  EXPECT_EQ(player.Record()["rooms"][1]["floorHeight"], 16);
  EXPECT_EQ(other.Record(), before);
}

TEST_F(Players, BadRequestsGetTheEnvelopeAndChangeNothing) {
  const auto profileWith = [](const char* key, const Json& value) {
    Json profile = Profile();
    profile[key] = value;
    return profile.dump();
  };
  const struct {
    const char* path;
    std::string body;
    int status = 400;
  } cases[] = {
      {"users/update", ""},
      {"users/update", "[]"},
      {"users/update", "{\"nameDisplay\": \"\xff\"}"},
      {"users/update", std::string(100'000, '[') + std::string(100'000, ']')},
      {"users/update", profileWith("gold", "5")},
      {"users/update", profileWith("gold", 1.5)},
      {"users/update", profileWith("gold", 3'000'000'000)},
      {"users/update", profileWith("liveFullAt", ~0ull)},
      {"users/update", profileWith("unlimited", nullptr)},
      {"users/update", profileWith("nameDisplay", std::string(5000, 'n'))},
      {"users/update", std::string(5 << 20, ' ') + Profile().dump(), 413},
      {"item/update", R"({"items": [{"typePlay": 0, "typeItem": 0, "quantity": 99}, 5]})"},
      {"item/update", R"({"items": [{"typePlay": 0, "typeItem": 0, "quantity": 99}, {}]})"},
      {"furniture/update", R"({"furniture": [{"furnitureId": "a"}]})"},
      {"leader-board/update", R"({"goldScore": -1, "levelScore": 0})"},
      {"daily-login/update", "{}"},
      {"auth/login-device", R"({"device": ""})"},
      {"nowhere", "{}", 404},
  };
  const Player player = LogIn("a");
  const Json before = player.Record();
  for (const auto& bad : cases) {
    SCOPED_TRACE(bad.body.substr(0, 200));
    const Reply reply = player.PostText(bad.path, bad.body);
    EXPECT_EQ(reply.status, bad.status);
    EXPECT_EQ(reply.json["statusCode"], bad.status);
    EXPECT_TRUE(reply.Message().is_string() && reply.json["error"].is_string());
  }

  // No game compresses what it sends, and what a body unpacks to is unknown until it has.
  httplib::Client squeezing = player.Connect();
  squeezing.set_compress(true);
  EXPECT_EQ(
      squeezing.Post(player.base + "users/update", Profile().dump(), "application/json")->status,
      415);
  // Refused at once, without waiting for chunks that might never end. The client sends a length
  // beside the chunks, which leaves the body's end in doubt.
  EXPECT_EQ(player.PostText("nowhere", "", {{"Transfer-Encoding", "chunked"}}).status, 400);
  EXPECT_EQ(player.Record(), before);
}

TEST_F(Players, TheWebPagesAndTheTimeNeedNoLogin) {
  const Json settings = Json::parse(backend_->ClientSettings());
  httplib::Client client(backend_->Origin());
  const auto get = [&](const char* key, const std::string& rest = "") {
    return client.Get(settings[key].get<std::string>().substr(backend_->Origin().size()) + rest);
  };
  EXPECT_THAT(get("timeService")->body, testing::HasSubstr("2024-01-01T12:00:00+0000"));
  EXPECT_EQ(get("policyPage")->status, 200);
  EXPECT_EQ(get("privacyPolicy")->status, 200);
  EXPECT_EQ(get("bundles", "catalog.json")->status, 200);
  EXPECT_EQ(get("bundles", "../GameConfig.json")->status, 404);
}

}  // namespace
}  // namespace lunora::backend
