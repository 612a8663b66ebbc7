#pragma once

namespace lunora::platform {

/// Has the allocator hand large blocks back to the system when they are freed. Left to itself it
/// learns to keep them, and never gives a texture's pixels back.
void ReturnLargeBlocks();

}  // namespace lunora::platform
