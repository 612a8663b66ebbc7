#pragma once

#include <filesystem>
#include <memory>

namespace httplib {
class Server;
}

namespace lunora::backend {

/// A server that reads each connection through a `Connection`, for one request, on threads of a
/// `WorkerPool`: plain HTTP, or HTTPS when it is given a certificate and its key.
std::unique_ptr<httplib::Server> MakeBoundedServer(const std::filesystem::path& certificate,
                                                   const std::filesystem::path& privateKey);

}  // namespace lunora::backend
