#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "backend/attacked_backend.h"

// The handlers are shared between clients: however much one client asks, another is served soon.
namespace lunora::backend {
namespace {

using namespace std::chrono_literals;

constexpr char kBase[] = "/api/lunora-home/";

/// A player of the attackers' own, whose token every attacking connection uses, with the largest
/// home that a record may hold.
struct Attacker {
  explicit Attacker(const std::string& origin) {
    httplib::Client client(origin);
    const httplib::Result login =
        client.Post(std::string(kBase) + "auth/login-device",
                    R"({"device": "attacker", "request": ""})", "application/json");
    token = nlohmann::json::parse(login->body).at("data").at("accessToken");
    client.set_bearer_token_auth(token);
    const httplib::Result home =
        client.Post(std::string(kBase) + "furniture/update", Home(), "application/json");
    if (!home || home->status != 200) throw std::runtime_error("the home was not uploaded");
  }

  static std::string Home() {
    const nlohmann::json piece = {{"furnitureId", "library.grandfather_clock"},
                                  {"idUserFurniture", "0123456789abcdef0123456789abcdef_4999"},
                                  {"position", "(-27, -27, 0)"},
                                  {"currentColor", "C"},
                                  {"currentRotation", 2},
                                  {"isPlaced", false},
                                  {"wallDirection", "right"},
                                  {"chapterId", 2}};
    return nlohmann::json{{"furniture", std::vector<nlohmann::json>(5000, piece)}}.dump();
  }

  std::string token;
};

/// A request that floods the handlers, sent by many connections of each attacking address at once.
struct Flood {
  const char* name;
  std::string (*request)(const Attacker& attacker);
  int connectionsPerAddress;
  /// Each connection hangs up this long after its request, leaving it unread; zero reads it.
  std::chrono::milliseconds hangUp;
};

std::string Upload(const Attacker& attacker) {
  const std::string home = Attacker::Home();
  return fmt::format(
      "POST {}furniture/update HTTP/1.1\r\nHost: a\r\nAuthorization: Bearer {}\r\n"
      "Content-Type: application/json\r\nContent-Length: {}\r\n\r\n{}",
      kBase, attacker.token, home.size(), home);
}

std::string ReadHome(const Attacker& attacker) {
  return fmt::format("GET {}users HTTP/1.1\r\nHost: a\r\nAuthorization: Bearer {}\r\n\r\n", kBase,
                     attacker.token);
}

std::string KnownLogin(const Attacker&) {
  const std::string body = R"({"device": "attacker", "request": ""})";
  return fmt::format("{}Content-Length: {}\r\n\r\n{}", kLoginHead, body.size(), body);
}

/// Sends `flood` from 127.0.0.2 on, one address after another, until it is dropped.
class Flooding {
 public:
  Flooding(const Program& program, const Flood& flood, int addresses) {
    const std::string request = flood.request(Attacker(program.Origin()));
    for (int address = 0; address < addresses; ++address) {
      attackers_.emplace_back([this, &program, flood, request, address] {
        const std::string from = fmt::format("127.0.0.{}", 2 + address);
        while (!stop_) {
          std::vector<std::unique_ptr<Socket>> batch;
          for (int each = 0; each < flood.connectionsPerAddress; ++each) {
            try {
              batch.push_back(std::make_unique<Socket>(program.Origin(), from.c_str()));
            } catch (const std::runtime_error&) {
              break;
            }
          }
          for (const auto& connection : batch) connection->Send(request);
          if (flood.hangUp > 0ms) {
            std::this_thread::sleep_for(flood.hangUp);
          } else {
            for (const auto& connection : batch) connection->Receive(20s);
          }
        }
      });
    }
  }
  Flooding(const Flooding&) = delete;
  ~Flooding() {
    Stop();
    for (std::thread& attacker : attackers_) attacker.join();
  }

  /// The connections hang up as they are, or once their replies are in.
  void Stop() { stop_ = true; }

 private:
  std::atomic<bool> stop_ = false;
  std::vector<std::thread> attackers_;
};

using Turns = testing::Test;

TEST_F(Turns, APlayerLogsInWithinTwoSecondsDuringAFloodFromOtherAddressesAndAfterIt) {
  const Flood floods[] = {
      {"uploads of the largest home", Upload, 16, 0ms},
      {"reads of the largest home that hang up", ReadHome, 64, 500ms},
      {"logins of a known device", KnownLogin, 64, 0ms},
  };
  for (const Flood& flood : floods) {
    SCOPED_TRACE(flood.name);
    const Program program;
    Flooding flooding(program, flood, 16);
    // Until each client floods at its pace: its first dear request looks like any other, and
    // waits for a turn as a player's does.
    std::this_thread::sleep_for(5s);
    for (int login = 0; login < 3; ++login) {
      EXPECT_TRUE(PlayerLogsIn(program.Origin())) << "during the flood";
      std::this_thread::sleep_for(1s);
    }
    flooding.Stop();
    // Until those that hang up have.
    std::this_thread::sleep_for(flood.hangUp + 100ms);
    EXPECT_TRUE(PlayerLogsIn(program.Origin())) << "once it has stopped";
  }
}

TEST_F(Turns, AClientPastItsShareOfWaitingRequestsIsRefusedAtOnce) {
  const Program program;
  const std::string request = ReadHome(Attacker(program.Origin()));
  std::vector<std::unique_ptr<Socket>> connections;
  for (int each = 0; each < 128; ++each) {
    connections.push_back(std::make_unique<Socket>(program.Origin(), "127.0.0.2"));
  }
  for (const auto& connection : connections) connection->Send(request);
  int served = 0;
  int refused = 0;
  for (const auto& connection : connections) {
    const std::string reply = connection->Receive(20s);
    if (StatusLine(reply) == "HTTP/1.1 200 OK") {
      ++served;
    } else {
      EXPECT_EQ(StatusLine(reply), "HTTP/1.1 429 Too Many Requests");
      EXPECT_THAT(reply, testing::HasSubstr(R"("statusCode":429)"));
      ++refused;
    }
  }
  std::cout << fmt::format("{} served, {} refused\n", served, refused);
  EXPECT_GE(served, 64) << "a client may have as many waiting";
  EXPECT_GT(refused, 0);
  EXPECT_TRUE(PlayerLogsIn(program.Origin()));
}

}  // namespace
}  // namespace lunora::backend
