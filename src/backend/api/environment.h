#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace lunora::backend {

/// One of the separate worlds that a back-end hosts, each with its own players.
struct Environment {
  std::string_view name;
  std::string_view basePath;
  bool isProduction = false;
};

inline constexpr std::array<Environment, 3> kEnvironments{{
    {"development", "/dev/api/lunora-home/"},
    {"staging", "/stg/api/lunora-home/"},
    {"production", "/api/lunora-home/", true},
}};

/// The secrets with which games sign their payment requests. Staging shares development's.
struct SigningKeys {
  std::string production;
  std::string development;
};

/// Reads the keys from `file`, making them at the first start. Throws DamagedFile when they are not
/// all there.
SigningKeys LoadSigningKeys(const std::filesystem::path& file);

}  // namespace lunora::backend
