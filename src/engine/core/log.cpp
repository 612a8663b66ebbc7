/*
 * Sends log lines to standard error through one spdlog logger for the whole process, which
 * outlasts any single game.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace lunora::inline engine::Log {
namespace {

spdlog::logger& Logger() {
  // Built on the first call, with its pattern set before any line is written.
  static spdlog::logger logger = [] {
    spdlog::logger made("lunora", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    made.set_pattern("%H:%M:%S.%e %l: %v");
    return made;
  }();
  return logger;
}

spdlog::level::level_enum ToSpdlog(Level level) {
  return level == Level::Info   ? spdlog::level::info
         : level == Level::Warn ? spdlog::level::warn
                                : spdlog::level::err;
}

}  // namespace

void Write(Level level, std::string_view line) {
  // The line is already formatted, so braces in it are printed as they stand.
  Logger().log(ToSpdlog(level), line);
}

void SetThreshold(Level level) {
  Logger().set_level(ToSpdlog(level));
}

}  // namespace lunora::inline engine::Log
