#include "online/network/exchange.h"

#include "engine/core/log.h"
#include "engine/net/http.h"
#include "foundation/frame/environment.h"
#include "foundation/frame/game_statics.h"
#include "foundation/player/stash_utils.h"
#include "foundation/time/time_helper.h"
#include "online/network/network_manager.h"
#include "online/network/payment_signature.h"
#include "online/network/tokens.h"
#include "online/record/new_server_player.h"

namespace lunora::online {
namespace {

using StashUtils::HideDeviceId;

constexpr char kJsonType[] = "application/json";
constexpr char kNoReply[] =
    "{'statusCode': 400,'message': ['Bad gateway cannot access'],"
    "'error': 'Bad gateway cannot access'}";

HttpRequest MakeRequest(HttpRequest::Method method, std::string url, bool withToken) {
  HttpRequest request{.url = std::move(url), .method = method};
  request.headers = {{"Content-Type", kJsonType}, {"Access-Control-Expose-Headers", "ETag"}};
  if (withToken) request.headers.emplace_back("Authorization", "Bearer " + Tokens::AccessToken());
  return request;
}

void Sign(HttpRequest& payment) {
  const std::string timestamp = std::to_string(TimeHelper::GetTimeStampSeconds());
  const std::string signature = PaymentSignature(NetworkManager::PAYMENT_PATH(), timestamp,
                                                 payment.body, GameStatics::SecretKey());
  Log::Info("Input Data encoded :  {}", signature);
  payment.url += "?t=" + timestamp;
  payment.headers.emplace_back("X-Lunora-home-Signature", signature);
}

Exchange Failure(const HttpResponse& response, std::string text) {
  Log::Warn("{}", response.error);
  Log::Warn("error {}", HideDeviceId(text));
  return {false, std::move(text)};
}

}  // namespace

Task<Exchange> ExchangeGet(std::string url, bool withToken) {
  HttpRequest http = MakeRequest(HttpRequest::Method::Get, url, withToken);
  http.headers.emplace_back("Accept", kJsonType);
  Log::Info("GET:{}", url);

  const HttpResponse response = co_await Http::Send(http);
  if (!response.Ok()) co_return Failure(response, response.body);
  Log::Info("{}", HideDeviceId(response.body));
  co_return Exchange{true, response.body};
}

Task<Exchange> ExchangePost(APIRequest request, bool withToken) {
  HttpRequest http = MakeRequest(HttpRequest::Method::Post, request.url, withToken);
  http.body = request.body;
  if (request.url.ends_with(NetworkManager::PAYMENT_PATH())) Sign(http);
  Log::Info("POST:{}", http.url);
  if (!request.url.ends_with(kRefreshPath)) Log::Info("{}", HideDeviceId(request.body));

  const HttpResponse response = co_await Http::Send(http);
  if (!response.Ok()) co_return Failure(response, response.body.empty() ? kNoReply : response.body);
  if (!AsksForTokens(request)) {
    Log::Info("Response: {}", HideDeviceId(response.body));
  } else if (!Tokens::Store(response.body)) {
    co_return Exchange{false, kNoReply};
  } else if (request.url.ends_with(kLoginPath)) {
    NewServerPlayer::NoteLogin(response.body);
  }
  co_return Exchange{true, response.body};
}

bool AsksForTokens(const APIRequest& request) {
  return request.url.ends_with(kLoginPath) || request.url.ends_with(kRefreshPath);
}

}  // namespace lunora::online
