#pragma once

#include <cstdint>
#include <string>

#include "backend/api/api_error.h"
#include "backend/api/endpoint.h"
#include "backend/api/environment.h"
#include "backend/api/fields.h"
#include "backend/configuration.h"
#include "backend/support/database.h"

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
  /// The player whom the bearer token belongs to. Ids named in the request count for nothing.
  std::string userId;

  Fields Body() const { return Fields(json); }
};

}  // namespace lunora::backend
