#pragma once

#include <filesystem>

#include "backend/backend.h"

namespace lunora::backend {

inline constexpr char kTimePath[] = "/api/ip";
inline constexpr char kBundlesPath[] = "/bundles/";
inline constexpr char kPolicyPath[] = "/policy/";

/// Serves every endpoint under every environment, and gives every error the API's envelope.
void AddApiRoutes(httplib::Server& server, Api& api);

/// Serves the time, the sprite bundles and the policy pages.
void AddWebRoutes(httplib::Server& server, const std::filesystem::path& resources, Clock clock);

}  // namespace lunora::backend
