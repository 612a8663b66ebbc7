#pragma once

#include <cstddef>

namespace lunora::backend::server {

/// Raises this process's limit of open descriptors to the most that it may have, as every
/// connection takes one and the usual 1,024 would leave room for few players, and gives how many
/// of them connections may take: the rest stay for the databases, the key files and the log.
std::size_t DescriptorsForConnections();

}  // namespace lunora::backend::server
