#include "backend/server/descriptors.h"

#include <sys/resource.h>

#include "backend/server/bounds.h"

namespace lunora::backend::server {

std::size_t DescriptorsForConnections() {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  if (limit.rlim_cur != limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0) getrlimit(RLIMIT_NOFILE, &limit);
  }
  const auto descriptors = static_cast<std::size_t>(limit.rlim_cur);
  return descriptors > 2 * bounds::kReservedDescriptors ? descriptors - bounds::kReservedDescriptors
                                                        : descriptors / 2;
}

}  // namespace lunora::backend::server
