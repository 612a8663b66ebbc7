/*
 * Counts and logs the exceptions that Guard catches, with the count kept for each game.
 */
#include "engine/core/guard.h"

#include "engine/core/log.h"
#include "engine/core/service.h"

namespace lunora::inline engine {
namespace {

struct Errors {
  int count = 0;
};

}  // namespace

void ReportError(std::string_view where, const std::exception_ptr& error) {
  ++Service<Errors>().count;
  try {
    // Thrown again only to learn its type, as what() can be read just from a std::exception;
    // `error` must not be null.
    std::rethrow_exception(error);
  } catch (const std::exception& caught) {
    Log::Error("Exception in {}: {}", where, caught.what());
  } catch (...) {
    Log::Error("Exception in {}", where);
  }
}

int ErrorCount() {
  return Service<Errors>().count;
}

}  // namespace lunora::inline engine
