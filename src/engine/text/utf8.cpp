/*
 * Converts between UTF-8 bytes and code points. Both directions use `TailLength`: the encoder to
 * choose the number of bytes, the decoder to refuse a code written with more bytes than it needs.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace lunora::inline engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;

// Surrogates, d800 to dfff, are not characters by themselves.
bool IsCharacter(char32_t code) {
  return code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
}

/// How many bytes follow the first in the encoding of `code`.
int TailLength(char32_t code) {
  return (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    // No leading ones means ASCII, and a single one a stray tail byte. For c3 a9 there are two:
    // the lead leaves 3, and the tail makes it 3 << 6 | 29 = e9 in hex.
    const int ones = std::countl_one(lead);
    char32_t code = lead & (0x7fu >> ones);
    int tail = 0;
    // A byte that isn't a tail stays unread, so the next character starts with it.
    for (; tail < ones - 1 && i < text.size() && (text[i] & 0xc0) == 0x80; ++tail) {
      code = code << 6 | (text[i++] & 0x3f);
    }
    const bool whole = ones == 0 || (tail > 0 && tail == ones - 1 && tail == TailLength(code));
    decoded += whole && IsCharacter(code) ? code : kReplacement;
  }
  return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string encoded;
  for (const char32_t code : text) {
    int tail = TailLength(code);
    // The cast keeps the low byte: for 20ac the tail is 2, ff80 >> 2 ends in e0, and with 20ac >>
    // 12 = 2 the lead is e2.
    encoded += static_cast<char>(tail == 0 ? code : 0xff80u >> tail | code >> 6 * tail);
    while (tail-- > 0) encoded += static_cast<char>(0x80 | (code >> 6 * tail & 0x3f));
  }
  return encoded;
}

}  // namespace lunora::inline engine
