#include "backend/backend.h"

#include <fmt/format.h>
#include <httplib.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <climits>

#include "backend/api/api.h"
#include "backend/bounded_server.h"
#include "backend/http_routes.h"
#include "backend/support/files.h"

namespace lunora::backend {
namespace {

int Bind(httplib::Server& server, const Options& options) {
  int listening = -1;
  // The default, SO_REUSEPORT, would let two back-ends share a port and split its players.
  server.set_socket_options([&listening](int socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    listening = socket;
  });
  int port = options.port;
  if (port == 0) {
    port = server.bind_to_any_port(options.host);
  } else if (!server.bind_to_port(options.host, port)) {
    port = -1;
  }
  if (port < 0) {
    throw std::runtime_error(fmt::format("cannot listen on {}:{}", options.host, options.port));
  }
  // The library queues only five connections, and any more wait a whole second to try again.
  listen(listening, SOMAXCONN);
  return port;
}

/// The name under which a client reaches a server that listens on `host`.
std::string PublicName(const std::string& host) {
  if (host == "0.0.0.0" || host == "::") {
    std::array<char, HOST_NAME_MAX + 1> name{};
    gethostname(name.data(), name.size() - 1);
    return name.data();
  }
  return host.find(':') == std::string::npos ? host : "[" + host + "]";
}

}  // namespace

std::int64_t SystemTime() {
  return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

Backend::Backend(const Options& options)
    : server_(MakeBoundedServer(options.certificate, options.privateKey)) {
  MakePrivateFolder(options.data);
  api_ = std::make_unique<Api>(options.data, LoadConfiguration(options.resources), options.clock,
                               options.startAfreshWhenDamaged, options.storeBytes);
  AddApiRoutes(*server_, *api_);
  AddWebRoutes(*server_, options.resources, options.clock);

  const int port = Bind(*server_, options);
  origin_ = fmt::format("{}://{}:{}", options.certificate.empty() ? "http" : "https",
                        PublicName(options.host), port);
  listener_ = std::thread([this] { server_->listen_after_bind(); });
  // Stopping a server that has not begun to listen does nothing.
  while (!server_->is_running()) std::this_thread::yield();
}

Backend::~Backend() {
  server_->stop();
  listener_.join();
}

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
