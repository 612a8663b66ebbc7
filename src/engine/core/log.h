#pragma once

#include <fmt/format.h>

#include <string_view>

/// The game's log: plain lines on standard error.
namespace lunora::inline engine::Log {

enum class Level { Info, Warn, Error };

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warn, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Drops the lines below `level`.
void SetThreshold(Level level);

}  // namespace lunora::inline engine::Log
