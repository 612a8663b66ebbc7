#pragma once

#include "engine/core/service.h"

namespace lunora::platform {

/// How the stand-in networks misbehave, as `Service<AdFaults>()`. By default they never do.
struct AdFaults {
  struct Network {
    bool failToLoad = false;
    bool failToShow = false;
  };

  Network corvid;
  Network arcade;
};

/// Provides a stand-in for each of the two ad networks. Their ads are `TestAdCard`s, and they
/// reach nothing outside the process.
void ProvideStandInAds(Services& devices);

}  // namespace lunora::platform
