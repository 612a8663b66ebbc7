#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>

#include "backend/api/endpoint.h"
#include "backend/api/environment.h"
#include "backend/api/store_bound.h"
#include "backend/backend.h"
#include "backend/configuration.h"
#include "backend/endpoints/limits.h"
#include "backend/support/disk_reserve.h"
#include "backend/support/rate_limit.h"

namespace lunora::backend {

class Database;

/// The game's API without its HTTP: it finds out who is asking and runs the endpoint's handler in
/// one transaction. Requests from any thread are served one at a time.
class Api {
 public:
  /// Opens the players of each environment that has any. A damaged database or key file stops it,
  /// unless `startAfresh`: then the file is set aside and made anew.
  Api(std::filesystem::path data, Configuration configuration, Clock clock, bool startAfresh,
      std::int64_t storeBytes);
  ~Api();

  /// The player whose token `request` bears, or empty when `endpoint` needs none. Throws the
  /// refusal for a token that is missing or not in force, before anything else of the request is
  /// read: anyone may send a body.
  std::string PlayerOf(const Environment& environment, const Endpoint& endpoint,
                       const Request& request);

  /// Gives the reply's "data", as `player` asked it. A request that throws has changed nothing,
  /// and one that finds no room on the disk is refused as such.
  Json Serve(const Environment& environment, const Endpoint& endpoint, const Request& request,
             std::string player);

  const SigningKeys& Keys() const { return keys_; }

 private:
  /// Made on first use, as most back-ends only ever see one environment.
  Database& DatabaseOf(const Environment& environment);
  /// Tokens are checked on a connection of their own, which waits for no commit of another
  /// request; the request then takes its turn at the players' data only once.
  Database& TokensOf(const Environment& environment);
  /// What the players of every environment take.
  std::int64_t StoreUsed();
  /// What `open` gives, after setting `file` aside if it is damaged and this back-end may.
  template <class Open>
  auto Recover(const std::filesystem::path& file, std::span<const std::string_view> companions,
               Open open) -> decltype(open());

  const std::filesystem::path data_;
  const Configuration configuration_;
  const Clock clock_;
  const bool startAfresh_;
  const SigningKeys keys_;
  std::mutex mutex_;
  std::map<std::string_view, std::unique_ptr<Database>> databases_;
  RateLimit newPlayers_{limits::kNewPlayersAtOnce, limits::kSecondsForANewPlayer};
  DiskReserve reserve_;
  const StoreBound store_;
  /// Taken before `mutex_` when both are.
  std::mutex tokensMutex_;
  std::map<std::string_view, std::unique_ptr<Database>> tokenReaders_;
};

}  // namespace lunora::backend
