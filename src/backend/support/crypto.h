#pragma once

#include <string>
#include <string_view>

namespace lunora::backend {

/// Unguessable letters and digits.
std::string RandomText(std::size_t length);

std::string Md5Hex(std::string_view text);
std::string Sha256Hex(std::string_view text);

/// Compares without telling, by the time it takes, where the texts differ.
bool SecretsEqual(std::string_view a, std::string_view b);

}  // namespace lunora::backend
