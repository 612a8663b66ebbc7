/*
 * Runs the login screen from the launch view to the move into the home. Start prepares sprites,
 * the local record and the environment choice, then offers the login. The guest button picks the
 * shortest way to a valid access token and then starts LoadData, which reports back through
 * Loading. Filling the bar is what loads the home, and a failed login request brings the launch
 * view back.
 */
#include "online/login/login_manager.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/device/system.h"
#include "foundation/audio/sounds.h"
#include "foundation/frame/environment.h"
#include "foundation/frame/scene_load_manager.h"
#include "foundation/hud/hud_manager.h"
#include "foundation/player/stash_utils.h"
#include "foundation/player/user_data_manager.h"
#include "foundation/sprites/asset_manager.h"
#include "online/login/login_loading.h"
#include "online/network/network_manager.h"
#include "online/network/tokens.h"
#include "online/record/server_record.h"

namespace lunora::online {
namespace {

constexpr float kProgressAtLogin = 0.2f;
constexpr float kBarSeconds = 0.3f;
constexpr float kFullTolerance = 0.01f;
constexpr float kLogoSwell = 1.15f;
constexpr float kLogoSeconds = 2;

void LoadSpritesOnce() {
  // Sets the flag and tests its old value in one step. The flag lives in UserDataManager, so a
  // later visit to this scene skips the loading.
  if (std::exchange(UserDataManager::Instance()->loadAsset, true)) return;
  AssetManager& assets = *AssetManager::Instance();
  assets.LoadFurnitureIconFromResources();
  assets.LoadFurnitureTextureFromResources();
  assets.LoadChapterBackgroundFromResources();
  Log::Info("----Load data to dictionary");
  assets.LoadAsset(AssetManager::kEverything);
}

}  // namespace

void LoginManager::OnEnable() {
  HUDManager::Instance()->Hide();
}

void LoginManager::Start() {
  LoadSpritesOnce();
  StashUtils::LoadUserData(/*isFromFile=*/true);
  Sounds::Instance()->PlaySound();

  OfferLogin();
  loginGuestButton->onClick.Connect(*this, &LoginManager::LoginGuestButtonClicked);
  versionText->text = "v" + Service<System>().AppVersion();

  // Must come before the dropdown reads the endpoint type, so that it shows the environment chosen
  // here.
  ServerRecord::SelectEnvironmentOfUnsentRecord();
  // The options stand in the order of the endpoint types.
  domainSelect->SetOptions({"Develop", "Staging", "Production"});
  // Set before the handler is connected, so that filling in the current value does not count as a
  // choice by the player.
  domainSelect->SetValue(GameConstants::typeEndpoint());
  domainSelect->onValueChanged.Connect(*this, GameConstants::SetTypeEndpoint);
}

void LoginManager::Update() {
  // The login begins by uploading an unsent record, which would overwrite another environment's
  // player.
  domainSelect->interactable = ServerRecord::IsUploaded();
}

void LoginManager::LoginGuestButtonClicked() {
  ShowLoading(true);
  Loading(kProgressAtLogin);

  NetworkManager& network = *NetworkManager::Instance();
  const Ref self(this);
  // Runs on the NetworkManager, as the routine goes on after this scene has been left.
  const Action load = [self] { NetworkManager::Instance()->StartRoutine(LoadData(self)); };
  const OnText offerAgain = [self](const std::string&) {
    if (self) self->OfferLogin();
  };
  // A valid access token needs no request. With an expired one, a valid refresh token is enough to
  // renew it, and a full login is made only when both have expired.
  if (!Tokens::IsAccessExpired()) {
    load();
  } else if (Tokens::IsRefreshExpired()) {
    network.CallAPILogin(load, offerAgain, "clickLogin");
  } else {
    network.CallAPIRefreshToken(load, offerAgain);
  }
}

void LoginManager::StartAnimLogo() {
  // Loading may have stopped the pulse halfway, so the scale is put back before a new one starts.
  logo->scale = Vec2(1);
  Tweens::Scale(*logo, kLogoSwell, kLogoSeconds).With(Ease::InOutSine).PingPong();
}

void LoginManager::Loading(float value) {
  Tweens::Cancel(*logo);
  barTween_.Cancel();

  const auto show = [this](float progress) {
    loadingSlider->SetValue(progress);
    progressPercentText->text = fmt::format("{} %", static_cast<int>(progress * 100));
  };
  // The bar does not run backwards: a target of 0.2 with the bar at 0.8 starts again from 0.
  const float from = value < loadingSlider->Value() ? 0 : loadingSlider->Value();
  show(from);
  barTween_ = Tweens::Value(Object(), from, value, kBarSeconds, show).Then([value] {
    // Runs when the tween ends, not when Loading is called. When the server's record is fetched,
    // LoadData asks for the full bar first and names the request that the next scene must wait for
    // just after, so loading the scene at once would come too early.
    if (std::abs(1 - value) <= kFullTolerance) {
      SceneLoadManager::Instance()->LoadScene(SceneName::Main);
    }
  });
}

void LoginManager::OfferLogin() {
  ShowLoading(false);
  StartAnimLogo();
}

void LoginManager::ShowLoading(bool loading) {
  loginGuestButton->Object().SetActive(!loading);
  launchUI->SetActive(!loading);
  loadingSlider->Object().SetActive(loading);
}

}  // namespace lunora::online
