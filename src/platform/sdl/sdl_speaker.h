#pragma once

#include <memory>

#include "engine/device/speaker.h"

namespace lunora::platform {

/// The sound device, or a silent stand-in when none can be opened.
std::shared_ptr<Speaker> OpenSpeaker();

}  // namespace lunora::platform
