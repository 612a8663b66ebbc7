#pragma once

#include <exception>
#include <optional>
#include <string_view>

#include "engine/core/log.h"

namespace lunora::online {

/// What `read` gives, or nothing but a line in the log when it throws. A reply is read whole
/// through this before any of it is applied, so that a bad one changes nothing.
template <class Read>
auto TryRead(std::string_view what, Read read) -> std::optional<decltype(read())> {
  try {
    return read();
  } catch (const std::exception& error) {
    Log::Error("Cannot read the back-end's {}: {}", what, error.what());
    return std::nullopt;
  }
}

}  // namespace lunora::online
