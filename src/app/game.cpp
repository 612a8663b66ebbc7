/*
 * Starts the game by providing the device services, settling the settings, registering content and
 * loading the first scene. The constructor's order matters, since later steps fetch earlier
 * services through Service<>. Configure decides whether an embedded back-end runs, and the
 * settings it leaves behind are what the HTTP client is built from.
 */
#include "app/game.h"

#include "app/content.h"
#include "app/settings_file.h"
#include "backend/backend.h"
#include "engine/core/random.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "foundation/frame/scene_name.h"
#include "platform/ads/stand_in_ads.h"
#include "platform/desktop/analytics_file.h"
#include "platform/desktop/curl_http_client.h"
#include "platform/desktop/desktop_system.h"
#include "platform/desktop/file_storage.h"
#include "platform/sdl/sdl_typeface.h"
#include "platform/store/test_store.h"

namespace lunora::app {

Game::Game(const GameSetup& setup) {
  Services& devices = engine_.Devices();
  devices.Provide(setup.clock);
  devices.Provide(setup.speaker);
  const auto& data =
      devices.Provide<Storage>(std::make_shared<platform::FileStorage>(setup.dataFolder))
          .DataFolder();
  Resources::Mount(setup.resourceFolders);
  // Needs Storage, provided above, and must precede the HTTP client, which takes
  // `trustedCertificate` from the settings.
  Configure(setup);

  devices.Provide<System>(std::make_shared<platform::DesktopSystem>());
  devices.Provide<HttpClient>(
      std::make_shared<platform::CurlHttpClient>(Service<Settings>().trustedCertificate));
  devices.Provide<AnalyticsSink>(
      std::make_shared<platform::AnalyticsFile>(data / "analytics.jsonl"));
  devices.Provide<Store>(std::make_shared<platform::TestStore>());
  platform::ProvideStandInAds(devices);
  devices.Provide(platform::OpenTypeface());

  Random::Seed(setup.seed);
  RegisterContent();
  Scenes::Load(std::string(ToString(SceneName::Bootstrap)));
}

// Defined here because the header only forward-declares Backend, and unique_ptr needs the whole
// type to delete it.
Game::~Game() = default;

void Game::Configure(const GameSetup& setup) {
  const auto& data = Service<Storage>().DataFolder();
  const auto file = data / "settings.json";
  Settings& settings = Service<Settings>();
  ApplySettingsFile(file, settings);
  // A named production host means no embedded back-end, so `backend_` stays null.
  if (!settings.hosts.production.empty()) return;

  backend_ = std::make_unique<backend::Backend>(backend::Options{
      .data = data / "backend",
      .resources = setup.resourceFolders.back(),
      .clock = [clock = setup.clock] { return static_cast<std::int64_t>(clock->UnixSeconds()); },
      .startAfreshWhenDamaged = true,
  });
  ApplySettings(backend_->ClientSettings(), settings);
  // The file may still name single services of its own, but only the stand-in's keys fit it.
  const Settings::PerEnvironment keys = settings.signingKeys;
  // The second pass lets the file win over what the back-end just supplied, except for the keys
  // restored below.
  ApplySettingsFile(file, settings);
  settings.signingKeys = keys;
}

}  // namespace lunora::app
