/*
 * Keeps a back-end running beside the game, with its own data folder and a clock that the test
 * moves, and sends the game to it through the faulty network. The constructor writes that
 * network's origin into the settings as both hosts, so whichever one the game picks, its requests
 * can be broken.
 */
#include "journeys/online_journey.h"

#include "engine/core/service.h"
#include "engine/device/http_client.h"
#include "foundation/frame/scene_load_manager.h"
#include "platform/desktop/folders.h"
#include "playtest/rivals.h"

namespace lunora::playtest {

OnlineJourney::OnlineJourney() {
  Json settings = Json::parse(backend_->ClientSettings());
  settings["hosts"] = {{"production", network.Origin()}, {"development", network.Origin()}};
  WriteData("settings.json", settings.dump());
}

backend::Options OnlineJourney::BackendOptions() {
  // The clock reads now_ at each call, so Skip takes effect on a running back-end without a
  // restart.
  return {.data = serverData_.Path(),
          .resources = platform::ShippedResourceFolder(),
          .clock = [this] { return now_.load(); }};
}

void OnlineJourney::LogIn() {
  Run("until loginGuestButton\ntap loginGuestButton\nuntil Main");
  // The popups are looked at only after the scene transition, when the greeting has had its chance
  // to open.
  Player().RunUntil([] { return !SceneLoadManager::Instance()->isTrasitioning; });
  Run("wait 1");
  if (State("/popups") == Json{"PopupDailyLogin"})
    Run("until closeButton\ntap closeButton\nwait 1");
}

void OnlineJourney::Restart() {
  Run("quit\nlaunch\nuntil loginGuestButton");
}

void OnlineJourney::Skip(int seconds) {
  now_ += seconds;
  Player().Skip(seconds);
}

void OnlineJourney::Settle() {
  // A frame may handle an answer by sending another request, so the queue is looked at again after
  // it.
  do {
    while (Service<HttpClient>().IsBusy()) Service<HttpClient>().Poll(0.05);
    Player().Frame();
  } while (Service<HttpClient>().IsBusy());
}

void OnlineJourney::Rival(const std::string& name, int score) {
  PostRivalScore(backend_->Origin(), name, score);
}

void OnlineJourney::LoseThePlayers() {
  const std::string origin = backend_->Origin();
  // The old back-end has to be gone before its databases are deleted and its port is taken again.
  backend_.reset();
  for (const auto& file : std::filesystem::directory_iterator(serverData_.Path())) {
    if (file.path().string().find(".sqlite") != std::string::npos) remove(file.path());
  }
  backend::Options options = BackendOptions();
  // The network between stays pointed at it.
  options.port = std::stoi(origin.substr(origin.rfind(':') + 1));
  backend_.emplace(options);
}

}  // namespace lunora::playtest
