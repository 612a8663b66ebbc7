#include <fmt/format.h>

#include "backend/backend_fixture.h"

namespace lunora::backend {
namespace {

using StorageBounds = BackendTest;

Json ProfileAt(int level) {
  return {{"nameDisplay", "Rob"},
          {"avatar", "anonymous"},
          {"exp", 0},
          {"level", level},
          {"gold", 0},
          {"star", 0},
          {"liveFullAt", 0},
          {"lastUserFurnID", 0},
          {"unlimited", {{"lives", 0}, {"rocket", 0}, {"bomb", 0}, {"rainbow", 0}}}};
}

Json Pieces(std::size_t count, const Json& piece) {
  return {{"furniture", Json(std::vector<Json>(count, piece))}};
}

TEST_F(StorageBounds, ARoomOpensOnlyForAChapterThatTheLevelHasReached) {
  const struct {
    int level;
    int chapterId;
    int status;
  } cases[] = {
      {20, 1, 403}, {21, 1, 200}, {40, 2, 403}, {41, 2, 200}, {61, 3, 400}, {1000, 3, 400},
  };
  const Player player = LogIn("a");
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("level {}, chapter {}", c.level, c.chapterId));
    ASSERT_EQ(player.Post("users/update", ProfileAt(c.level)).status, 200);
    EXPECT_EQ(player.Post("room/create", {{"chapterId", c.chapterId}}).status, c.status);
  }
  EXPECT_EQ(player.Record()["rooms"].size(), 3u);

  // Even a level that every chapter has opened gets a room for each, and no more.
  const Player other = LogIn("b");
  other.Post("users/update", ProfileAt(1000));
  for (int asked = 0; asked < 101; ++asked) {
    other.Post("room/create", {{"chapterId", other.Record()["rooms"].size()}});
  }
  EXPECT_EQ(other.Record()["rooms"].size(), 3u);
}

TEST_F(StorageBounds, ListsLongerThanTheGameMakesAreRefusedAndChangeNothing) {
  const Json piece = R"json({"furnitureId": "library.grandfather_clock",
    "idUserFurniture": "0123456789abcdef0123456789abcdef_4999", "position": "(-27, -27, 0)",
    "currentColor": "C", "currentRotation": 2, "isPlaced": false, "wallDirection": "right",
    "chapterId": 2})json"_json;
  const auto with = [&piece](const char* key, std::size_t length) {
    Json longer = piece;
    longer[key] = std::string(length, 'x');
    return Pieces(1, longer);
  };
  const Player player = LogIn("a");
  Json items = player.Record()["items"];
  items.push_back(items.back());
  ASSERT_EQ(player.Post("furniture/update", Pieces(5000, piece)).status, 200);
  const Json before = player.Record();

  const struct {
    const char* path;
    Json body;
  } refused[] = {
      {"furniture/update", Pieces(5001, piece)},
      {"furniture/update", with("furnitureId", 65)},
      {"furniture/update", with("idUserFurniture", 65)},
      {"furniture/update", with("position", 33)},
      {"furniture/update", with("currentColor", 9)},
      {"furniture/update", with("wallDirection", 9)},
      {"item/update", {{"items", items}}},
  };
  for (const auto& bad : refused) {
    SCOPED_TRACE(bad.body.dump().substr(0, 300));
    EXPECT_EQ(player.Post(bad.path, bad.body).status, 400);
  }
  EXPECT_EQ(player.Record(), before);
}

TEST_F(StorageBounds, EachLoginAndRefreshReplacesTheTokensBeforeIt) {
  Player first = LogIn("a");
  Player second = LogIn("a");
  EXPECT_EQ(first.Get("users").Message(), "Unauthorized");
  EXPECT_EQ(second.Get("users").status, 200);
  EXPECT_EQ(
      first.Post("auth/refresh-token", {{"refreshToken", first.tokens["refreshToken"]}}).Message(),
      "Please login again");

  const Player renewed{
      second.origin, second.base,
      second.Post("auth/refresh-token", {{"refreshToken", second.tokens["refreshToken"]}}).Data()};
  EXPECT_EQ(second.Get("users").Message(), "Unauthorized");
  EXPECT_EQ(renewed.Get("users").status, 200);
  EXPECT_EQ(LogIn("b").Get("users").status, 200) << "another player's login leaves them be";
  EXPECT_EQ(renewed.Get("users").status, 200);
}

}  // namespace
}  // namespace lunora::backend
