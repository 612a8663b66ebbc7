#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "backend/api/endpoint.h"
#include "backend/api/environment.h"
#include "backend/backend.h"
#include "backend/server/handler.h"

namespace lunora::backend {

class Api;

inline constexpr char kTimePath[] = "/api/ip";
inline constexpr char kBundlesPath[] = "/bundles/";
inline constexpr char kPolicyPath[] = "/policy/";

/// What the back-end serves: every endpoint under every environment, with the API's envelope on
/// every error, and beside them the time, the sprite bundles and the policy pages.
class Routes final : public server::Handler {
 public:
  Routes(Api& api, const std::filesystem::path& resources, Clock clock);

  server::Admission Admit(const server::Head& head, const std::string& client) override;
  server::Reply Refuse(server::http::status status, unsigned version) override;

 private:
  struct Target {
    const Environment* environment;
    const Endpoint* endpoint;
  };

  /// Throws the refusal.
  server::Admission Route(const server::Head& head, const std::string& client);
  server::Admission ToApi(const Target& target, const server::Head& head, Request request);

  Api& api_;
  const std::filesystem::path bundles_;
  const std::filesystem::path policy_;
  const Clock clock_;
  std::map<std::string, Target, std::less<>> gets_;
  std::map<std::string, Target, std::less<>> posts_;
};

}  // namespace lunora::backend
