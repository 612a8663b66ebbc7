/*
 * Pins glibc's mmap threshold at 1 MiB, which also stops it from adapting.
 */
#include "platform/desktop/allocator.h"

#include <malloc.h>

namespace lunora::platform {

void ReturnLargeBlocks() {
  constexpr int kLargeBlock = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

}  // namespace lunora::platform
