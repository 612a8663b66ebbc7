/*
 * Holds the chosen environment and works out the host, path prefix and signing key from it at each
 * call, so a change shows in the next URL or key asked for.
 */
#include "foundation/frame/environment.h"

#include "engine/core/service.h"
#include "foundation/frame/game_constants.h"
#include "foundation/frame/settings.h"

namespace lunora::inline foundation {
namespace {

struct Environment {
  int type = GameConstants::TYPE_ENDPOINT_MAINET;
};

const std::string& Current(const Settings::PerEnvironment& setting) {
  // Every environment but production shares the development setting; pre-production and
  // development differ only in PathPrefix.
  const bool production = Service<Environment>().type == GameConstants::TYPE_ENDPOINT_MAINET;
  return production ? setting.production : setting.development;
}

const char* PathPrefix(int type) {
  if (type == GameConstants::TYPE_ENDPOINT_MAINET) return "";
  return type == GameConstants::TYPE_ENDPOINT_PRE_PROD ? "/stg" : "/dev";
}

}  // namespace

int GameConstants::typeEndpoint() {
  return Service<Environment>().type;
}

void GameConstants::SetTypeEndpoint(int type) {
  Service<Environment>().type = type;
}

std::string GameConstants::HOST_API() {
  std::string host = Current(Service<Settings>().hosts);
  // The prefix and path bring their own slash: a host of "h/" in pre-production gives
  // "h/stg/api/lunora-home/".
  if (host.ends_with('/')) host.pop_back();
  return host + PathPrefix(typeEndpoint()) + "/api/lunora-home/";
}

std::string GameStatics::SecretKey() {
  return Current(Service<Settings>().signingKeys);
}

}  // namespace lunora::inline foundation
