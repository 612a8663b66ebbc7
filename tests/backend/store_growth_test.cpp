#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/mount.h>
#include <unistd.h>

#include <fstream>

#include "backend/backend_fixture.h"
#include "backend/support/crypto.h"

namespace lunora::backend {
namespace {

using StoreGrowth = BackendTest;

constexpr char kBase[] = "/api/lunora-home/";

/// A login sent from another loopback address, which the back-end counts as another client.
Reply LogInFrom(const char* address, const std::string& origin, const std::string& device) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
  inet_pton(AF_INET, address, &local.sin_addr);
  sockaddr_in remote = local;
  remote.sin_port = htons(std::stoi(origin.substr(origin.rfind(':') + 1)));
  inet_pton(AF_INET, "127.0.0.1", &remote.sin_addr);
  const std::string body = Json{{"device", device}, {"request", ""}}.dump();
  const std::string request = fmt::format(
      "POST {}auth/login-device HTTP/1.1\r\nHost: a\r\nConnection: close\r\n"
      "Content-Type: application/json\r\nContent-Length: {}\r\n\r\n{}",
      kBase, body.size(), body);
  std::string reply;
  if (bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0 &&
      connect(fd, reinterpret_cast<const sockaddr*>(&remote), sizeof remote) == 0 &&
      send(fd, request.data(), request.size(), MSG_NOSIGNAL) == std::ssize(request)) {
    std::array<char, 4096> chunk{};
    for (ssize_t read; (read = recv(fd, chunk.data(), chunk.size(), 0)) > 0;) {
      reply.append(chunk.data(), static_cast<std::size_t>(read));
    }
  }
  close(fd);
  if (reply.empty()) throw std::runtime_error(fmt::format("no reply to {}", address));
  return {std::stoi(reply.substr(reply.find(' ') + 1)),
          Json::parse(reply.substr(reply.find("\r\n\r\n") + 4))};
}

Json Furniture(std::size_t pieces) {
  const Json piece = R"json({"furnitureId": "library.grandfather_clock",
    "idUserFurniture": "0123456789abcdef0123456789abcdef_4999", "position": "(-27, -27, 0)",
    "currentColor": "C", "currentRotation": 2, "isPlaced": false, "wallDirection": "right",
    "chapterId": 2})json"_json;
  return {{"furniture", Json(std::vector<Json>(pieces, piece))}};
}

Reply Pay(const Player& player, const std::string& paymentId, const std::string& key) {
  const std::string body =
      Json{{"paymentId", paymentId}, {"paymentTime", 1}, {"iapId", "gold_handful"}}.dump();
  const std::string signature =
      Md5Hex(R"(POST:lunora-home/payment/create:{"t":"7"}:)" + body + ":" + key);
  return player.PostText("payment/create?t=7", body, {{"X-Lunora-home-Signature", signature}});
}

TEST_F(StoreGrowth, OneAddressMakesNewPlayersAtABoundedRateAndKnownOnesAlwaysLogIn) {
  int made = 0;
  Reply refused;
  for (; made < 1000; ++made) {
    refused = Player{backend_->Origin(), kBase}.Post("auth/login-device",
                                                     {{"device", std::to_string(made)}});
    if (refused.status != 200) break;
  }
  EXPECT_EQ(made, 60) << "a classroom behind one address all start at once";
  EXPECT_EQ(refused.status, 429);
  EXPECT_THAT(refused.Message().get<std::string>(), testing::HasSubstr("new players"));
  EXPECT_EQ(LogIn("0").Get("users").status, 200) << "a known device is never refused";
  EXPECT_EQ(LogInFrom("127.0.0.2", backend_->Origin(), "elsewhere").status, 200);

  now_ += 1;
  EXPECT_EQ(LogIn("late").tokens.value("isNew", false), true);
  EXPECT_EQ(LogInFrom("127.0.0.1", backend_->Origin(), "later").status, 429);
  now_ += 60;
  EXPECT_EQ(LogIn("next minute").tokens.value("isNew", false), true);
}

TEST_F(StoreGrowth, NearItsBoundTheStoreTakesNoNewPlayersNorLargerHomes) {
  storeBytes_ = 2 << 20;
  Restart();
  const Player known = LogIn("known");
  ASSERT_EQ(known.Post("furniture/update", Furniture(1000)).status, 200);
  // New players with homes as large as still fit, until the store takes no more players.
  Reply refused;
  std::size_t pieces = 5000;
  for (int player = 0; refused.status != 507; ++player) {
    ASSERT_LT(player, 50) << "the store grew past its bound";
    Player filler{backend_->Origin(), kBase};
    refused = filler.Post("auth/login-device", {{"device", fmt::format("filler {}", player)}});
    if (refused.status != 200) continue;
    filler.tokens = refused.Data();
    while (pieces > 0 && filler.Post("furniture/update", Furniture(pieces)).status == 507) {
      pieces /= 2;
    }
  }
  EXPECT_EQ(refused.json["error"], "Insufficient Storage");
  EXPECT_THAT(refused.Message().get<std::string>(), testing::HasSubstr("no new players"));

  // A bound set below what the store holds already refuses all that grows it, and nothing else.
  storeBytes_ = 1 << 20;
  Restart();
  const Player returning = LogIn("known");
  const Json before = returning.Record();
  EXPECT_EQ(returning.Post("furniture/update", Furniture(1001)).status, 507);
  const Json keys = Json::parse(backend_->ClientSettings())["signingKeys"];
  EXPECT_EQ(Pay(returning, "p1", keys["production"]).status, 507);
  EXPECT_EQ(returning.Record(), before);
  EXPECT_EQ(returning.Post("furniture/update", Furniture(900)).status, 200) << "a smaller home";
  EXPECT_EQ(returning.Post("leader-board/update", {{"goldScore", 5}, {"levelScore", 1}}).status,
            200);
  EXPECT_EQ(returning.Record()["furniture"].size(), 900u);
}

/// A small disk of its own under the data folder, for as long as it lives.
class SmallDisk {
 public:
  SmallDisk(const std::filesystem::path& folder, int mebibytes) : folder_(folder) {
    std::filesystem::create_directories(folder);
    const std::string size = fmt::format("size={}m", mebibytes);
    mounted_ = mount("lunora-test", folder.c_str(), "tmpfs", 0, size.c_str()) == 0;
  }
  SmallDisk(const SmallDisk&) = delete;
  ~SmallDisk() {
    if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
  }

  bool Mounted() const { return mounted_; }

  /// Writes a file until the disk has no room left.
  void Fill() const {
    std::ofstream filler(folder_ / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size())) filler.flush();
  }

  void Empty() const { std::filesystem::remove(folder_ / "filler"); }

 private:
  std::filesystem::path folder_;
  bool mounted_ = false;
};

TEST_F(StoreGrowth, AFullDiskIsToldLosesNothingAndServesAgainOnceThereIsRoom) {
  if (geteuid() != 0) GTEST_SKIP() << "mounting a small disk for the data needs root";
  backend_.reset();
  const SmallDisk disk(folder_ / "data", 16);
  if (!disk.Mounted()) GTEST_SKIP() << "this machine lets no small disk be mounted";
  Restart();
  Player known = LogIn("known");
  ASSERT_EQ(known.Post("furniture/update", Furniture(200)).status, 200);
  const Json before = known.Record();

  disk.Fill();
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    const Reply newcomer = Player{backend_->Origin(), kBase}.Post(
        "auth/login-device", {{"device", fmt::format("newcomer {}", round)}});
    EXPECT_EQ(newcomer.status, 507);
    EXPECT_THAT(newcomer.Message().get<std::string>(), testing::HasSubstr("disk is full"));
    EXPECT_EQ(known.Post("furniture/update", Furniture(4000)).status, 507);
    known = LogIn("known");
    EXPECT_EQ(known.Get("users").Data(), before) << "nothing is lost, and known players log in";
  }

  disk.Empty();
  EXPECT_EQ(LogIn("newcomer").tokens.value("isNew", false), true);
  EXPECT_EQ(known.Post("furniture/update", Furniture(4000)).status, 200);
  backend_.reset();
}

}  // namespace
}  // namespace lunora::backend
