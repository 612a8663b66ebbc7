/*
 * Runs HTTP requests side by side on one libcurl multi handle, without a thread of its own.
 * `Start` sets up a `Call` and gives the caller a shared `HttpTransfer` to watch; the bytes move
 * only while `Poll` is being called. As data arrives, `Receive` fills the transfer, and when
 * libcurl reports the end, `Perform` finishes the call and drops it, while the caller's transfer
 * lives on.
 */
#include "platform/desktop/curl_http_client.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

#include <array>

namespace lunora::platform {
namespace {

// 64 MiB. A reply that would grow beyond it is broken off, so that a server cannot fill the
// memory.
constexpr std::size_t kLargestReply = std::size_t{64} << 20;

// Makes a deleter type out of a C function, so a `unique_ptr` need not store a function pointer.
template <auto Free>
struct Freeing {
  template <class T>
  void operator()(T* handle) const {
    Free(handle);
  }
};

}  // namespace

// Parsed by libcurl itself, so that the host judged here is the one it will connect to; a search
// in the text could be misled by a user name before the host. A URL that does not parse, or has no
// scheme, counts as another machine.
bool IsLoopbackUrl(const std::string& url) {
  const std::unique_ptr<CURLU, Freeing<curl_url_cleanup>> parsed(curl_url());
  char* part = nullptr;
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(parsed.get(), CURLUPART_HOST, &part, 0) != CURLUE_OK) {
    return false;
  }
  // `curl_url_get` allocates the text, which the caller has to free.
  const std::unique_ptr<char, Freeing<curl_free>> owned(part);
  const std::string_view host = part;
  in_addr address{};
  // libcurl leaves the brackets around an IPv6 host. For IPv4 the whole block counts whose first
  // byte is 127, which the shift by 24 singles out once the address is in host order.
  return host == "localhost" || host == "[::1]" ||
         (inet_pton(AF_INET, part, &address) == 1 && ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET);
}

/// One request, for as long as libcurl works on it.
class CurlHttpClient::Call {
 public:
  Call(CURLM* multi, const HttpRequest& request, const std::string& authorities) : multi_(multi) {
    const bool loopback = IsLoopbackUrl(request.url);
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, loopback ? "http,https" : "https");
    // An empty string turns off even a proxy named by the environment, which would otherwise be
    // asked to reach its own loopback instead of ours.
    if (loopback) Set(CURLOPT_PROXY, "");
    if (!authorities.empty()) Set(CURLOPT_CAINFO, authorities.c_str());
    // 2.5 seconds become 2500. libcurl takes 0 to mean no limit.
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    Set(CURLOPT_NOSIGNAL, 1L);
    // libcurl keeps this pointer and the ones to this object below, so a `Call` must stay at one
    // address while it runs.
    Set(CURLOPT_ERRORBUFFER, error_.data());
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, this);
    if (request.method == HttpRequest::Method::Post) {
      // The size has to be set before the body is copied; otherwise libcurl measures it up to the
      // first zero byte. The copy lets the request go once the constructor returns.
      Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
      Set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
      // libcurl sends a request again by itself when a connection that it reused dies before the
      // answer, and the server may have carried it out already: a score would go up twice.
      Set(CURLOPT_FRESH_CONNECT, 1L);
    }
    // Asking the server whether it wants a large body would cost a round trip. A request without
    // an Accept of its own sends none, where libcurl would add one.
    AddHeader("Expect:");
    AddHeader("Accept:");
    for (const auto& [name, value] : request.headers) AddHeader(fmt::format("{}: {}", name, value));
    // libcurl does not copy the list, so `headers_` keeps it for as long as the handle is in use.
    Set(CURLOPT_HTTPHEADER, headers_.get());
    curl_multi_add_handle(multi_, Handle());
  }

  // A handle has to leave the multi handle before it is cleaned up, which happens after this body,
  // when `easy_` is destroyed.
  ~Call() { curl_multi_remove_handle(multi_, Handle()); }

  CURL* Handle() const { return easy_.get(); }
  std::shared_ptr<const HttpTransfer> Transfer() const { return transfer_; }

  void Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    HttpResponse& response = transfer_->response;
    if (result != CURLE_OK) {
      // Replaces the whole response, so a body that arrived in part is not taken for an answer.
      // The error buffer may be empty, and then libcurl's general text for the code serves.
      response = {.error = error_[0] ? error_.data() : curl_easy_strerror(result)};
    } else {
      response.status = static_cast<int>(status);
      // The body is kept, as it may explain the error. Redirects are not followed, so a 302 ends
      // up here as "HTTP 302".
      if (status / 100 != 2) response.error = fmt::format("HTTP {}", status);
    }
    transfer_->progress = 1;
    transfer_->done = true;
  }

 private:
  template <class T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(Handle(), option, value);
  }

  void AddHeader(std::string line) {
    // A value that came from outside must not be able to begin a header of its own.
    std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
    // Released before the append, because from the second line on libcurl returns the same head,
    // and `reset` would free the very list it is given.
    headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    Call& call = *static_cast<Call*>(self);
    std::string& body = call.transfer_->response.body;
    // Taking fewer bytes than were offered makes libcurl end the transfer with a write error,
    // which then reaches `Finish`.
    if (body.size() + count > kLargestReply) return 0;
    body.append(bytes, count);
    curl_off_t total = 0;
    curl_easy_getinfo(call.Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // The length is -1 when the server did not state one, and progress then stays put until the
    // end. With 300 of 1200 bytes it is 0.25.
    if (total > 0)
      call.transfer_->progress = static_cast<float>(body.size()) / static_cast<float>(total);
    return count;
  }

  CURLM* multi_;
  std::shared_ptr<HttpTransfer> transfer_ = std::make_shared<HttpTransfer>();
  std::array<char, CURL_ERROR_SIZE> error_{};
  std::unique_ptr<curl_slist, Freeing<curl_slist_free_all>> headers_;
  // Declared last so that it is destroyed first, while the error buffer and the headers it points
  // to still exist.
  std::unique_ptr<CURL, Freeing<curl_easy_cleanup>> easy_{curl_easy_init()};
};

CurlHttpClient::CurlHttpClient(std::string authorities)
    : authorities_(std::move(authorities)),
      multi_(curl_multi_init(), [](CURLM* multi) { curl_multi_cleanup(multi); }) {}

// Defined here, where `Call` is complete. `calls_` is declared after `multi_` and so goes first,
// letting each call still unhook itself.
CurlHttpClient::~CurlHttpClient() = default;

std::shared_ptr<const HttpTransfer> CurlHttpClient::Start(const HttpRequest& request) {
  auto call = std::make_unique<Call>(multi_.get(), request, authorities_);
  auto transfer = call->Transfer();
  // Read before the call is moved into the map, where `Perform` looks it up by this handle.
  CURL* handle = call->Handle();
  calls_.emplace(handle, std::move(call));
  return transfer;
}

void CurlHttpClient::Poll(double seconds) {
  if (!IsBusy()) return;
  // Waits for at most that long, and less if a connection stirs; 0 does not wait at all.
  if (seconds > 0)
    curl_multi_poll(multi_.get(), nullptr, 0, static_cast<int>(seconds * 1000), nullptr);
  Perform();
}

void CurlHttpClient::Perform() {
  int count = 0;
  curl_multi_perform(multi_.get(), &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
    if (message->msg != CURLMSG_DONE) continue;
    // The extracted node lives until the end of this statement, so the call is finished first and
    // then destroyed. `message` must not be read after that, as removing the handle invalidates
    // it.
    calls_.extract(message->easy_handle).mapped()->Finish(message->data.result);
  }
}

}  // namespace lunora::platform
