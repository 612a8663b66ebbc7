/*
 * Derives every shade from a base colour by mixing, so that a piece needs few named colours. Tone
 * is the core: outlines use it with a fixed amount, Lighting supplies amounts for surfaces, and
 * ParseColour applies the percentages written in scripts. Its results stay between 0 and 1 if the
 * input does, which ToHex relies on for two digits per channel.
 */
#include "bake/furniture/colour.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace lunora::bake::furniture {
namespace {

constexpr float kOutlineTone = -0.68F;
constexpr float kBlack = 0.01F;
constexpr float kTopTone = 0.2F;
constexpr float kSideTone = -0.24F;
constexpr float kAvertedTone = -0.2F;

unsigned ParseDigits(std::string_view digits, int base) {
  unsigned number = 0;
  const char* last = digits.data() + digits.size();
  const auto [end, error] = std::from_chars(digits.data(), last, number, base);
  // The digits must be used up entirely, so `20x` fails, and so does the empty text after the sign
  // in `oak-`.
  if (error != std::errc() || end != last) {
    throw std::invalid_argument(fmt::format("bad digits in a colour: {}", digits));
  }
  return number;
}

}  // namespace

Colour Tone(Colour colour, float amount) {
  // Both ends keep some of the hue: cream alone turns blue grey, and plum alone turns all muddy.
  const float peak = std::max({colour.r, colour.g, colour.b, kBlack});
  // Dividing by the peak gives the hue at full brightness. The floor in `peak` keeps black from
  // dividing by zero.
  const Colour lightest = glm::mix(colour / peak, kCream, 0.72F);
  const Colour deepest = glm::mix(colour * colour * colour, kPlum, 0.75F);
  return glm::mix(colour, amount > 0 ? lightest : deepest, std::min(std::abs(amount), 1.0F));
}

Colour OutlineOf(Colour colour) {
  return Tone(colour, kOutlineTone);
}

float Lighting(glm::vec3 normal) {
  const glm::vec3 unit = glm::normalize(normal);
  // In a piece's own axes the top gets 0.2, the right side -0.24 and the left side 0.
  return kTopTone * unit.z + kSideTone * unit.x + kAvertedTone * std::max(-unit.y, 0.0F);
}

Colour ParseColour(std::string_view word, const Palette& palette) {
  // Splitting at the last sign applies tones from left to right: `oak-20+10` is shaded first and
  // then lightened. A palette name that contains a sign can't be reached.
  if (const size_t sign = word.find_last_of("+-"); sign != std::string_view::npos) {
    const float amount = static_cast<float>(ParseDigits(word.substr(sign + 1), 10)) / 100;
    return Tone(ParseColour(word.substr(0, sign), palette), word[sign] == '+' ? amount : -amount);
  }
  if (word.starts_with('#') && word.size() == std::string_view("#rrggbb").size()) {
    const unsigned rgb = ParseDigits(word.substr(1), 16);
    return Colour(rgb >> 16, rgb >> 8 & 0xff, rgb & 0xff) / 255.0F;
  }
  const auto named = palette.find(word);
  if (named == palette.end()) throw std::invalid_argument(fmt::format("no such colour: {}", word));
  return named->second;
}

std::string ToHex(Colour colour) {
  const glm::ivec3 bytes(glm::round(colour * 255.0F));
  return fmt::format("#{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b);
}

}  // namespace lunora::bake::furniture
