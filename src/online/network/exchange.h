#pragma once

#include <string>

#include "engine/scene/routine.h"
#include "online/network/api_requests.h"

// One request and its reply, with the headers, the signature and the log lines.
namespace lunora::online {

/// What came of a request.
struct Exchange {
  bool ok = false;
  std::string text;
};

Task<Exchange> ExchangeGet(std::string url, bool withToken);

/// Signs a payment, and keeps the tokens that a login or a refresh brings.
Task<Exchange> ExchangePost(APIRequest request, bool withToken);

/// Whether `request` is a login or a refresh.
bool AsksForTokens(const APIRequest& request);

}  // namespace lunora::online
