#pragma once

#include <string>
#include <string_view>

namespace lunora::inline engine {

/// Bytes that are not UTF-8 become the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace lunora::inline engine
