#pragma once

#include <cstdint>
#include <string>

#include "backend/api/api_error.h"
#include "backend/api/endpoint.h"
#include "backend/api/environment.h"
#include "backend/api/fields.h"
#include "backend/api/store_bound.h"
#include "backend/configuration.h"
#include "backend/support/database.h"
#include "backend/support/rate_limit.h"

namespace lunora::backend {

/// Everything that an endpoint's handler works with while it answers one request.
struct Call {
  const Configuration& configuration;
  const SigningKeys& keys;
  const Environment& environment;
  Database& db;
  const Request& request;
  const Json& json;  ///< The parsed body; discarded when it is not JSON.
  std::int64_t now;
  /// New players, by the client that asks for them.
  RateLimit& newPlayers;
  const StoreBound& store;
  /// The player whom the bearer token belongs to. Ids named in the request count for nothing.
  std::string userId;

  Fields Body() const { return Fields(json); }
};

}  // namespace lunora::backend
