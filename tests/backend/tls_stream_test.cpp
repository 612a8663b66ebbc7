#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "backend/attacked_backend.h"
#include "backend/support/files.h"

// What a game sends and reads over TLS, many records each way, comes whole.
namespace lunora::backend {
namespace {

TEST(TlsStream, CarriesLargeBodiesAndRepliesWhole) {
  const Program program({.tls = true});
  httplib::Client client(program.Origin());
  client.enable_server_certificate_verification(false);
  const httplib::Result login =
      client.Post("/api/lunora-home/auth/login-device", R"({"device": "a", "request": ""})",
                  "application/json");
  ASSERT_TRUE(login && login->status == 200);
  client.set_bearer_token_auth(
      Json::parse(login->body).at("data").at("accessToken").get<std::string>());

  const Json piece = R"json({"furnitureId": "library.grandfather_clock",
    "idUserFurniture": "0123456789abcdef0123456789abcdef_4999", "position": "(-27, -27, 0)",
    "currentColor": "C", "currentRotation": 2, "isPlaced": false, "wallDirection": "right",
    "chapterId": 2})json"_json;
  const Json pieces = {{"furniture", Json(std::vector<Json>(5000, piece))}};
  const httplib::Result upload =
      client.Post("/api/lunora-home/furniture/update", pieces.dump(), "application/json");
  ASSERT_TRUE(upload) << httplib::to_string(upload.error());
  EXPECT_EQ(upload->status, 200);
  const httplib::Result record = client.Get("/api/lunora-home/users");
  ASSERT_TRUE(record && record->status == 200);
  EXPECT_EQ(Json::parse(record->body).at("data").at("furniture").size(), 5000u);

  const std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe").parent_path() /
                                     "resources/bundles/furniture_chapter_3.bundle";
  std::ifstream bytes(file, std::ios::binary);
  const std::string expected{std::istreambuf_iterator<char>(bytes), {}};
  const httplib::Result bundle = client.Get("/bundles/furniture_chapter_3.bundle");
  ASSERT_TRUE(bundle && bundle->status == 200);
  EXPECT_GT(expected.size(), 1u << 20);
  EXPECT_TRUE(bundle->body == expected) << bundle->body.size() << " of " << expected.size();
}

}  // namespace
}  // namespace lunora::backend
