#include "journeys/online_journey.h"

#include <httplib.h>

#include "engine/core/service.h"
#include "engine/device/http_client.h"
#include "foundation/frame/scene_load_manager.h"
#include "platform/desktop/folders.h"

namespace lunora::playtest {

OnlineJourney::OnlineJourney() {
  Json settings = Json::parse(backend_.ClientSettings());
  settings["hosts"] = {{"production", network.Origin()}, {"development", network.Origin()}};
  WriteData("settings.json", settings.dump());
}

backend::Options OnlineJourney::BackendOptions() {
  return {.data = serverData_.Path(),
          .resources = platform::ShippedResourceFolder(),
          .clock = [this] { return now_.load(); }};
}

void OnlineJourney::LogIn() {
  Run("until loginGuestButton\ntap loginGuestButton\nuntil Main");
  Player().RunUntil([] { return !SceneLoadManager::Instance()->isTrasitioning; });
  Run("wait 1");
  if (State("/popups") == Json{"PopupDailyLogin"}) Run("until closeButton\ntap closeButton\nwait 1");
}

void OnlineJourney::Restart() { Run("quit\nlaunch\nuntil loginGuestButton"); }

void OnlineJourney::Skip(int seconds) {
  now_ += seconds;
  Player().Skip(seconds);
}

void OnlineJourney::Settle() {
  do {
    while (Service<HttpClient>().IsBusy()) Service<HttpClient>().Poll(0.05);
    Player().Frame();
  } while (Service<HttpClient>().IsBusy());
}

void OnlineJourney::Rival(const std::string& name, int score) {
  httplib::Client client(backend_.Origin());
  client.set_tcp_nodelay(true);
  const auto post = [&client](const std::string& path, const Json& body) {
    const auto reply = client.Post("/api/lunora-home/" + path, body.dump(), "application/json");
    return Json::parse(reply->body).at("data");
  };
  client.set_bearer_token_auth(post("auth/login-device", {{"device", name}}).at("accessToken"));
  Json profile = Json::parse(R"({"avatar": "", "exp": 0, "level": 1, "gold": 0, "star": 0,
    "liveFullAt": 0, "lastUserFurnID": 0,
    "unlimited": {"lives": 0, "rocket": 0, "bomb": 0, "rainbow": 0}})");
  profile["nameDisplay"] = name;
  post("users/update", profile);
  post("leader-board/update", {{"goldScore", score}, {"levelScore", 1}});
}

}  // namespace lunora::playtest
