/*
 * Throws a std::logic_error when a Ref without a target is dereferenced.
 */
#include "engine/core/ref.h"

#include <stdexcept>

namespace lunora::inline engine {

void ThrowEmptyRef() {
  throw std::logic_error("an empty Ref was used");
}

}  // namespace lunora::inline engine
