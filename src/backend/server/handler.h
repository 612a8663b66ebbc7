#pragma once

#include <boost/beast/http.hpp>

#include <cstddef>
#include <functional>
#include <string>
#include <variant>

namespace lunora::backend::server {

namespace http = boost::beast::http;

/// A request as far as its head.
using Head = http::request<http::empty_body>;
/// A reply of any body, written as it is generated. The connection closes after it.
using Reply = http::message_generator;

/// A request whose body is to be read.
struct Reading {
  /// Beyond this the body is refused, before any of it is read when its length is declared.
  std::size_t mostBodyBytes = 0;
  /// Gives the reply once the body is in.
  std::function<Reply(std::string body)> answer;
};

/// What becomes of a request once its head is in: a reply sent at once, which leaves the body
/// unread (a refusal, or the answer to a request without one), or the body's reading.
using Admission = std::variant<Reply, Reading>;

/// What a server serves. None of its calls may throw.
class Handler {
 public:
  virtual ~Handler() = default;

  /// Comes on the server's handler threads, apart from those that read and write, so that it may
  /// wait for the disk. `client` is who sends it, as `ClientOf` gives it.
  virtual Admission Admit(const Head& head, const std::string& client) = 0;
  /// The reply to a request that the server refuses by itself, such as a malformed or too large
  /// one. It comes on a thread that reads and writes, and must not wait.
  virtual Reply Refuse(http::status status, unsigned version) = 0;
};

}  // namespace lunora::backend::server
