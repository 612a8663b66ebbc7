#pragma once

#include <map>
#include <memory>

#include "engine/device/http_client.h"

namespace lunora::platform {

/// Whether `url` names this machine itself.
bool IsLoopbackUrl(const std::string& url);

/// HTTP through libcurl. Certificates are verified, and plain http goes to this machine only.
class CurlHttpClient : public HttpClient {
 public:
  /// `authorities` may name a PEM file of further certificates to trust.
  explicit CurlHttpClient(std::string authorities = {});
  ~CurlHttpClient() override;

  std::shared_ptr<const HttpTransfer> Start(const HttpRequest& request) override;
  void Poll(double seconds) override;
  bool IsBusy() const override { return !calls_.empty(); }

 private:
  class Call;

  void Perform();

  std::string authorities_;
  std::unique_ptr<void, void (*)(void*)> multi_;
  /// By their libcurl handles.
  std::map<void*, std::unique_ptr<Call>> calls_;
};

}  // namespace lunora::platform
