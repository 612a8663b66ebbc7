#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "foundation/frame/environment.h"
#include "foundation/frame/game_constants.h"
#include "foundation/frame/game_statics.h"
#include "foundation/popups/toast.h"
#include "online/network/api_response.h"
#include "online/network/exchange.h"
#include "online/network/network_manager.h"
#include "online/network/tokens.h"

namespace lunora::online {
namespace {

/// The seconds to wait before each sending of a request whose token keeps being refused. After the
/// last the request has failed.
constexpr std::array kPauses{0, 0, 1, 2, 4};
constexpr double kRenewalPollSeconds = 0.5;
constexpr double kPatienceSeconds = 5.2;
constexpr char kUnreachable[] =
    "Unable to connect to the server. Please try again in a few minutes.";

bool MayResend(int resends) {
  return resends + 1 < std::ssize(kPauses);
}

}  // namespace

std::string_view NetworkManager::PAYMENT_PATH() {
  const bool production = GameConstants::typeEndpoint() == GameConstants::TYPE_ENDPOINT_MAINET;
  return production ? "lunora-home/payment/create" : "api/lunora-home/payment/create";
}

Routine NetworkManager::CreateWebGetRequest(std::string url, OnText onComplete, OnText onFail,
                                            bool requireToken, int resends) {
  co_await WaitForTurn(requireToken, resends);
  const Exchange reply = co_await ExchangeGet(url, requireToken);
  if (reply.ok) {
    if (onComplete) onComplete(reply.text);
    co_return;
  }

  if (onFail) onFail("error " + reply.text);
  if (APIResponse::FirstMessage(reply.text) == GameStatics::EXPIRED_TOKEN && MayResend(resends)) {
    Log::Info("refresh token");
    // Sent again within this run, so that whoever waits for the request waits for its answer.
    const auto renewed = std::make_shared<std::optional<bool>>();
    RefreshAccessToken([renewed](bool ok) { *renewed = ok; }, /*force=*/false);
    while (!renewed->has_value()) co_await NextFrame();
    if (**renewed) {
      co_await CreateWebGetRequest(std::move(url), std::move(onComplete), std::move(onFail),
                                   requireToken, resends + 1);
    }
  }
}

Routine NetworkManager::CreateWebPostRequest(APIRequest request, OnReply onComplete, OnText onFail,
                                             bool requireToken, int resends) {
  co_await WaitForTurn(requireToken, resends);
  const Exchange reply = co_await ExchangePost(request, requireToken);
  if (reply.ok) {
    if (onComplete) onComplete(reply.text);
    co_return;
  }

  const Action fail = [onFail, error = reply.text] {
    if (onFail) onFail(error);
  };
  const OnOutcome completeWithoutText = [=](bool renewed) {
    if (!renewed) return fail();
    if (onComplete) onComplete(std::nullopt);
  };
  const OnOutcome resend = [=, this](bool renewed) {
    if (!renewed) return fail();
    StartRoutine(CreateWebPostRequest(request, onComplete, onFail, requireToken, resends + 1));
  };

  const std::string message = APIResponse::FirstMessage(reply.text);
  if (message == GameStatics::INVALID_TOKEN) {
    Tokens::ExpireRefreshToken();
    RefreshAccessToken(completeWithoutText, /*force=*/true);
  } else if (message == GameStatics::EXPIRED_TOKEN && MayResend(resends)) {
    Log::Info("refresh token");
    RefreshAccessToken(resend, /*force=*/false);
  } else if (AsksForTokens(request)) {
    Log::Info("refresh token authorized");
    RefreshAccessToken(completeWithoutText, /*force=*/false);
  } else {
    fail();
  }
}

Routine NetworkManager::WaitForTurn(bool requireToken, int resends) {
  // Game time stands still while the app pauses or quits, so an upload must not wait needlessly.
  if (kPauses[resends] > 0) co_await Seconds(kPauses[resends]);
  while (requireToken && isRefreshingToken_) co_await Seconds(kRenewalPollSeconds);
}

void NetworkManager::RefreshAccessToken(OnOutcome callback, bool force) {
  if (callback) renewalCallbacks_.push_back(std::move(callback));
  const bool wasRunning = std::exchange(isRefreshingToken_, true);
  if (!wasRunning) watchdog_ = StartRoutine(ReLogin());
  if (!wasRunning || force) StartRoutine(Renew());
}

Routine NetworkManager::Renew() {
  Exchange reply;
  for (int resends = 0;; ++resends) {
    co_await WaitForTurn(/*requireToken=*/false, resends);
    const APIRequest request = Tokens::IsRefreshExpired() ? APIPost::APILogin("login in-game")
                                                          : APIPost::APIRefreshToken();
    reply = co_await ExchangePost(request, /*withToken=*/false);
    if (reply.ok || APIResponse::FirstMessage(reply.text) != GameStatics::INVALID_TOKEN) break;
    Tokens::ExpireRefreshToken();
    if (!MayResend(resends)) break;
  }

  if (!reply.ok && watchdog_.IsRunning()) Toast::Show(kUnreachable);
  watchdog_.Stop();
  isRefreshingToken_ = false;
  for (const OnOutcome& callback : std::exchange(renewalCallbacks_, {})) {
    Guard("a renewal's caller", [&] { callback(reply.ok); });
  }
}

Routine NetworkManager::ReLogin() {
  co_await Seconds(kPatienceSeconds);
  Toast::Show(kUnreachable);
}

}  // namespace lunora::online
