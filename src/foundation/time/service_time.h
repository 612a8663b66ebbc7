#pragma once

#include <chrono>
#include <string_view>

namespace lunora::inline foundation {

/// The instant in a time service's reply, to the second. It is taken from "utc_datetime", so that
/// neither the service's time zone nor the device's matters. Throws when the reply holds none.
std::chrono::sys_seconds ReadServiceTime(std::string_view reply);

}  // namespace lunora::inline foundation
