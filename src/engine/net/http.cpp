/*
 * Starts transfers on the shared client, and lets a coroutine wait for one to finish.
 */
#include "engine/net/http.h"

#include "engine/core/service.h"
#include "engine/core/time.h"

namespace lunora::inline engine::Http {

Task<HttpResponse> Send(HttpRequest request) {
  const auto transfer = Start(request);
  const long sentIn = Time::Frame();
  // The references stay valid during the wait, since these locals live in the coroutine's frame.
  Wait reply{Wait::Kind::Transfer, 0, [&] { return transfer->done && Time::Frame() > sentIn; }};
  co_await reply;
  co_return transfer->response;
}

std::shared_ptr<const HttpTransfer> Start(const HttpRequest& request) {
  return Service<HttpClient>().Start(request);
}

}  // namespace lunora::inline engine::Http
