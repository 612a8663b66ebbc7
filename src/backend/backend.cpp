/*
 * Builds the back-end in layers, each from the one before: the Api from the data and
 * configuration, the routes from the Api, the HTTP server from the routes. The origin comes last,
 * as it needs the server's port, and the client settings are then derived from it and the Api's
 * keys.
 */
#include "backend/backend.h"

#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <climits>

#include "backend/api/api.h"
#include "backend/routes.h"
#include "backend/server/http_server.h"
#include "backend/support/files.h"

namespace lunora::backend {
namespace {

/// The name under which a client reaches a server that listens on `host`.
std::string PublicName(const std::string& host) {
  // These wildcards mean every interface and are no address to connect to, so the machine's own
  // name is given.
  if (host == "0.0.0.0" || host == "::") {
    // Zeroed, with the last byte held back, so the name ends in a null even when it is cut short.
    std::array<char, HOST_NAME_MAX + 1> name{};
    gethostname(name.data(), name.size() - 1);
    return name.data();
  }
  // A colon marks an IPv6 address, whose brackets keep it apart from the port: "::1" becomes
  // "[::1]".
  return host.find(':') == std::string::npos ? host : "[" + host + "]";
}

}  // namespace

std::int64_t SystemTime() {
  return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

Backend::Backend(const Options& options) {
  MakePrivateFolder(options.data);
  api_ = std::make_unique<Api>(options.data, LoadConfiguration(options.resources), options.clock,
                               options.startAfreshWhenDamaged, options.storeBytes);
  routes_ = std::make_unique<Routes>(*api_, options.resources, options.clock);
  server_ = std::make_unique<server::HttpServer>(
      server::Listening{options.host, options.port, options.certificate, options.privateKey},
      *routes_, static_cast<std::size_t>(options.memoryBytes));
  // The port is asked of the server, as the option may be 0.
  origin_ = fmt::format("{}://{}:{}", options.certificate.empty() ? "http" : "https",
                        PublicName(options.host), server_->Port());
}

// Defined here, where the types that the header only declares are complete. Members go in reverse
// order, so the server is destroyed before the routes and the Api.
Backend::~Backend() = default;

std::string Backend::ClientSettings() const {
  const SigningKeys& keys = api_->Keys();
  const nlohmann::ordered_json settings = {
      {"hosts", {{"production", origin_}, {"development", origin_}}},
      {"signingKeys", {{"production", keys.production}, {"development", keys.development}}},
      {"timeService", origin_ + kTimePath},
      {"bundles", origin_ + kBundlesPath},
      {"policyPage", origin_ + kPolicyPath + "lunora.html"},
      {"privacyPolicy", origin_ + kPolicyPath + "privacy.html"}};
  return settings.dump(2) + "\n";
}

}  // namespace lunora::backend
