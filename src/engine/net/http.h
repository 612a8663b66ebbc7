#pragma once

#include "engine/device/http_client.h"
#include "engine/scene/routine.h"

namespace lunora::inline engine::Http {

/// Sends `request` and gives its outcome, a frame later at the soonest. This is the one wait that
/// also ends while the app is paused or quitting, so that a chain of uploads gets through.
Task<HttpResponse> Send(HttpRequest request);

/// Sends `request`, for a caller that watches its progress.
std::shared_ptr<const HttpTransfer> Start(const HttpRequest& request);

}  // namespace lunora::inline engine::Http
