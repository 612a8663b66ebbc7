/*
 * Names the ways an ad can end, and the callback told of them.
 */
#pragma once

#include <functional>

namespace lunora::online {

enum class AdShowResult { Failed, Skipped, Finished };

using AdCallback = std::function<void(AdShowResult)>;

}  // namespace lunora::online
