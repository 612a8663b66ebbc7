#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace lunora::inline engine {

/// One character or inline sprite, with the style that the tags around it give.
struct Letter {
  char32_t character = 0;
  float size = 0;
  std::optional<Color> color;
  /// Set for an inline sprite.
  std::string sprite;
};

/// Reads the tags that `Label` describes. Anything else between angle brackets is plain text.
std::vector<Letter> ParseRichText(std::string_view text, float size);

std::vector<Letter> PlainText(std::string_view text, float size);

}  // namespace lunora::inline engine
