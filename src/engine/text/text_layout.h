#pragma once

#include <vector>

#include "engine/device/typeface.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_style.h"

namespace lunora::inline engine {

/// Text broken into lines and fitted into its bounds.
struct TextLayout {
  /// How wide and high an inline sprite is, and how far its middle is above the baseline, in sizes.
  static constexpr float kSpriteSize = 1.25f;
  static constexpr float kMidline = 0.35f;

  struct Placed {
    /// Its size is the one it ended up with.
    Letter letter;
    /// The pen on the baseline, from the upper left corner of the whole text.
    Vec2 pen;
  };

  std::vector<Placed> letters;
  Vec2 size{0};
};

/// Sets `letters` within `bounds`, of which a side of 0 is open: wrapped if the style says so, then
/// shrunk as far as it allows, then cut off with an ellipsis.
TextLayout LayOutText(const std::vector<Letter>& letters, const TextStyle& style, Vec2 bounds,
                      Typeface& typeface);

}  // namespace lunora::inline engine
