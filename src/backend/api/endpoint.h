#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "backend/support/files.h"

namespace lunora::backend {

struct Call;

/// What the API needs of an HTTP request.
struct Request {
  std::map<std::string, std::string> query;
  std::string authorization;
  std::string signature;
  std::string body;
  /// The client, as `server::ClientOf` gives it: what one client may do is bounded by it.
  std::string client;

  /// Empty when the query lacks it.
  std::string Parameter(const std::string& name) const {
    const auto found = query.find(name);
    return found == query.end() ? "" : found->second;
  }
};

enum class Method { Get, Post };
enum class Access { Anyone, Player };

/// One operation of the API. Its handler gives the reply's "data", or throws an ApiError.
struct Endpoint {
  Method method;
  std::string_view path;
  Access access;
  /// The largest body that a game sends it, with room to spare; a larger one is refused unread.
  std::size_t mostBodyBytes;
  Json (*handler)(const Call&);
};

std::span<const Endpoint> Endpoints();

}  // namespace lunora::backend
