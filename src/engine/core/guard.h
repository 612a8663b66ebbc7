#pragma once

#include <exception>
#include <string_view>

namespace lunora::inline engine {

/// Logs and counts an exception that escaped from `where`.
void ReportError(std::string_view where, const std::exception_ptr& error);

/// How many exceptions the runtime has caught in this game.
int ErrorCount();

/// Runs `action` so that an exception ends it and nothing else. Returns whether it ran through.
template <class Action>
bool Guard(std::string_view where, Action&& action) {
  try {
    action();
    return true;
  } catch (...) {
    ReportError(where, std::current_exception());
    return false;
  }
}

}  // namespace lunora::inline engine
