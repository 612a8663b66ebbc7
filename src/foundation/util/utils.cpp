/*
 * Builds sprite keys, changes the case of text, and wraps OpenSSL's Base64 coders. Both coders run
 * through `Code`, which allocates the room its caller works out and trims the result to the length
 * reported.
 */
#include "foundation/util/utils.h"

#include <fmt/format.h>

#include <openssl/evp.h>

#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/log.h"
#include "foundation/util/saturate.h"

namespace lunora::inline foundation::Utils {
namespace {

// Taking an `unsigned char` matters: `std::toupper` is undefined for the negative values a plain
// `char` may hold.
char Upper(unsigned char letter) {
  return static_cast<char>(std::toupper(letter));
}

char Lower(unsigned char letter) {
  return static_cast<char>(std::tolower(letter));
}

/// Runs one of OpenSSL's Base64 coders, which needs no more than `room` bytes.
std::string Code(decltype(EVP_EncodeBlock)& coder, std::string_view input, size_t room) {
  std::string output(room, '\0');
  const int length =
      coder(reinterpret_cast<unsigned char*>(output.data()),
            reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
  if (length < 0) throw std::invalid_argument("the text is not Base64");
  output.resize(length);
  return output;
}

}  // namespace

std::string GetFurnImageName(std::string_view id, std::string_view color,
                             std::string_view rotation) {
  // Such an id keeps its case, and colour and rotation are ignored.
  if (id.find('.') == id.npos) return std::string(id);
  return ToUpper(fmt::format("{}.{}.{}", id, color, rotation));
}

std::string FirstLetterToUpper(std::string text) {
  if (!text.empty()) text.front() = Upper(text.front());
  return text;
}

std::string ToUpper(std::string text) {
  std::ranges::transform(text, text.begin(), Upper);
  return text;
}

std::string ToLower(std::string text) {
  std::ranges::transform(text, text.begin(), Lower);
  return text;
}

std::string Base64Encode(std::string_view bytes) {
  // Each 3 bytes, or part of them, become 4 characters, and one more holds the zero that OpenSSL
  // appends. For 5 bytes that is 2 * 4 + 1 = 9, of which `Code` keeps 8.
  return Code(EVP_EncodeBlock, bytes, (bytes.size() + 2) / 3 * 4 + 1);
}

std::string GetBase64String(std::string_view text) {
  return Base64Encode(text);
}

std::string Base64Decode(std::string_view text) {
  std::string bytes = Code(EVP_DecodeBlock, text, text.size());
  // OpenSSL decodes the padding to zeros.
  const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  // "TQ==" decodes to "M" and two zeros, and the zeros are cut off here.
  bytes.erase(bytes.size() - std::min(padding, bytes.size()));
  return bytes;
}

int FloatToInt(float value) {
  // Adding a half before the fraction is dropped rounds positive values to the nearest: 2.4 gives
  // 2 and 2.5 gives 3.
  return Saturate<int>(value + 0.5f);
}

std::string_view GetArchitecture() {
  return LUNORA_PROCESSOR;
}

void DumpToConsole(const nlohmann::json& value) {
  // `dump` throws when a string in `value` is not valid UTF-8.
  Log::Info("{}", value.dump(2));
}

}  // namespace lunora::inline foundation::Utils
