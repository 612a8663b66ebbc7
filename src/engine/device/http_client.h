#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace lunora::inline engine {

struct HttpRequest {
  enum class Method { Get, Post };

  std::string url;
  Method method = Method::Get;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  double timeoutSeconds = 15;
};

struct HttpResponse {
  /// 0 when no reply came.
  int status = 0;
  std::string body;
  /// Why no reply came, or the status of one that is not a success; else empty.
  std::string error;

  bool Ok() const { return error.empty(); }
};

/// A request on its way. It goes on whether or not anybody still holds it.
struct HttpTransfer {
  bool done = false;
  /// The fraction of the reply that has arrived.
  float progress = 0;
  HttpResponse response;
};

/// The device's network. It never blocks a frame.
class HttpClient {
 public:
  virtual ~HttpClient() = default;

  virtual std::shared_ptr<const HttpTransfer> Start(const HttpRequest& request) = 0;
  /// Moves the transfers on, waiting at most `seconds` for any of them to have news.
  virtual void Poll(double seconds) = 0;
  virtual bool IsBusy() const = 0;
};

}  // namespace lunora::inline engine
