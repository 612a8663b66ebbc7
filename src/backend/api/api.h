#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "backend/api/endpoint.h"
#include "backend/api/environment.h"
#include "backend/backend.h"
#include "backend/configuration.h"

namespace lunora::backend {

class Database;

/// The game's API without its HTTP: it finds out who is asking and runs the endpoint's handler in
/// one transaction. Requests from any thread are served one at a time.
class Api {
 public:
  Api(std::filesystem::path data, Configuration configuration, Clock clock);
  ~Api();

  /// Gives the reply's "data". A request that throws has changed nothing.
  Json Serve(const Environment& environment, const Endpoint& endpoint, const Request& request);

  const SigningKeys& Keys() const { return keys_; }

 private:
  /// Opened on first use, as most back-ends only ever see one environment.
  Database& DatabaseOf(const Environment& environment);

  const std::filesystem::path data_;
  const Configuration configuration_;
  const SigningKeys keys_;
  const Clock clock_;
  std::mutex mutex_;
  std::map<std::string_view, std::unique_ptr<Database>> databases_;
};

}  // namespace lunora::backend
