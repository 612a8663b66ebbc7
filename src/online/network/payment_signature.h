#pragma once

#include <string>
#include <string_view>

namespace lunora::online {

/// The value of a payment request's signature header: 32 hexadecimal digits, or nothing on a
/// system that cannot hash. `timestamp` is the request's "t".
std::string PaymentSignature(std::string_view path, std::string_view timestamp,
                             std::string_view body, std::string_view key);

}  // namespace lunora::online
