#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace lunora::backend {

class Api;
class Routes;
namespace server {
class HttpServer;
}

/// Gives the time in Unix seconds. It is called from the server's threads.
using Clock = std::function<std::int64_t()>;

std::int64_t SystemTime();

/// Where a back-end keeps its data and how it is reached.
struct Options {
  std::filesystem::path data;       ///< Databases and signing keys; made when missing.
  std::filesystem::path resources;  ///< The baked resources: configuration, bundles, pages.
  std::string host = "127.0.0.1";
  int port = 0;                       ///< 0 takes a free port.
  std::filesystem::path certificate;  ///< With `privateKey`, both PEM, turns on HTTPS.
  std::filesystem::path privateKey;
  Clock clock = SystemTime;
  /// Sets a damaged database or key file aside and starts afresh, where a player cannot be asked
  /// to mend it, instead of refusing to start.
  bool startAfreshWhenDamaged = false;
  /// The most that the players' data may take. Near it new players and larger uploads are
  /// refused, while the players that it holds go on logging in and saving.
  std::int64_t storeBytes = std::int64_t{1} << 30;
  /// The most that all connections together may hold: their heads, bodies, replies and TLS state.
  std::int64_t memoryBytes = std::int64_t{256} << 20;
};

/// The game's back-end: an HTTP server on threads of its own, listening from its construction to
/// its destruction. The game embeds one when no hosts are set, and lunora-backend runs one for
/// several players.
class Backend {
 public:
  /// Throws when the configuration, the data folder, the certificate or the address is unusable, or
  /// a file in the data folder is damaged and may not be set aside.
  explicit Backend(const Options& options);
  ~Backend();

  /// Such as "http://127.0.0.1:40123".
  const std::string& Origin() const { return origin_; }

  /// The text of a settings.json that points a game at this back-end. It holds the signing keys.
  std::string ClientSettings() const;

 private:
  std::unique_ptr<Api> api_;
  std::unique_ptr<Routes> routes_;
  std::unique_ptr<server::HttpServer> server_;
  std::string origin_;
};

}  // namespace lunora::backend
