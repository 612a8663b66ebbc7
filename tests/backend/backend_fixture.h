#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <optional>

#include "backend/backend.h"
#include "backend/support/calendar.h"
#include "backend/support/files.h"

namespace lunora::backend {

struct Reply {
  int status = 0;
  Json json;

  Json Data() const { return json.at("data"); }
  Json Message() const { return json.at("message").at(0); }
};

/// A game, as the back-end sees one: HTTP requests with a bearer token.
struct Player {
  Reply Get(const std::string& path) const { return Read(Connect().Get(base + path)); }

  Reply PostText(const std::string& path, const std::string& body,
                 const httplib::Headers& headers = {}) const {
    return Read(Connect().Post(base + path, headers, body, "application/json"));
  }

  Reply Post(const std::string& path, const Json& body) const {
    return PostText(path, body.dump());
  }

  Json Record() const { return Get("users").Data(); }

  httplib::Client Connect() const {
    httplib::Client client(origin);
    client.set_tcp_nodelay(true);
    client.set_bearer_token_auth(tokens.value("accessToken", ""));
    return client;
  }

  static Reply Read(const httplib::Result& result) {
    if (!result) throw std::runtime_error(httplib::to_string(result.error()));
    return {result->status, Json::parse(result->body)};
  }

  std::string origin;
  std::string base;
  Json tokens = Json::object();
};

/// A real back-end with the shipped configuration, an empty data folder and a clock to set.
class BackendTest : public testing::Test {
 protected:
  static constexpr std::int64_t kMondayNoon = 1'704'110'400;

  BackendTest() {
    std::string name = testing::TempDir() + "backend-XXXXXX";
    folder_ = mkdtemp(name.data());
    Restart();
  }

  ~BackendTest() override {
    backend_.reset();
    std::filesystem::remove_all(folder_);
  }

  void Restart() {
    backend_.emplace(Options{.data = folder_ / "data",
                             .resources = resources_,
                             .clock = [this] { return now_.load(); },
                             .storeBytes = storeBytes_});
  }

  Player LogIn(const std::string& device, const std::string& base = "/api/lunora-home/") {
    Player player{backend_->Origin(), base};
    player.tokens = player.Post("auth/login-device", {{"device", device}, {"request", ""}}).Data();
    return player;
  }

  std::filesystem::path resources_ =
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources";
  std::filesystem::path folder_;
  std::atomic<std::int64_t> now_ = kMondayNoon;
  std::int64_t storeBytes_ = Options{}.storeBytes;
  std::optional<Backend> backend_;
};

}  // namespace lunora::backend
