#pragma once

#include "engine/math/color.h"
#include "engine/math/vec.h"

namespace lunora::inline engine {

/// How a label sets its text.
struct TextStyle {
  float size = 40;
  Color color{1};
  /// The outline's width as a fraction of `size`; 0 for none.
  float outline = 0;
  Color outlineColor{0, 0, 0, 1};
  /// Where the text sits in the rectangle: one of `Anchor`.
  Vec2 align{0.5f};
  bool wrap = false;
  /// Text that does not fit shrinks down to this fraction of `size`, then ends in an ellipsis.
  float minScale = 0.6f;

  TextStyle Colored(Color value) const { return Changed(&TextStyle::color, value); }
  TextStyle Aligned(Vec2 value) const { return Changed(&TextStyle::align, value); }
  TextStyle Wrapped() const { return Changed(&TextStyle::wrap, true); }

  bool operator==(const TextStyle&) const = default;

 private:
  template <class T>
  TextStyle Changed(T TextStyle::*field, T value) const {
    TextStyle changed = *this;
    changed.*field = value;
    return changed;
  }
};

}  // namespace lunora::inline engine
