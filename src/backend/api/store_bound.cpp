/*
 * Checks growth of the store before it happens, throwing on a short disk first, then on the bound.
 */
#include "backend/api/store_bound.h"

#include "backend/api/api_error.h"

namespace lunora::backend {

void StoreBound::Reserve(std::int64_t bytes, const char* refusal) const {
  if (bytes <= 0) return;
  if (!diskHasRoom_()) throw ApiError(Status::InsufficientStorage, kDiskFull);
  // Landing exactly on the bound is allowed.
  if (used_() + bytes > bytes_) throw ApiError(Status::InsufficientStorage, refusal);
}

}  // namespace lunora::backend
