#pragma once

#include <span>
#include <string_view>

#include "engine/math/vec.h"

namespace lunora::match3 {

/// The names of the frame's corner sprites.
namespace CellType {
inline constexpr char CORNER[] = "img_gocngoai_1";
inline constexpr char CORNER_SIDE[] = "img_gocngoai_x";
inline constexpr char SIDE[] = "img_stroke_x";
inline constexpr char INNER[] = "img";
}  // namespace CellType

/// The way from a cell to one of its eight neighbours, in columns and rows. Rows grow downwards.
using Offset = glm::ivec2;

/// What a corner of a frame cell shows. Unturned, a straight sprite runs along the bottom of the
/// cell, and the two bends sit in its lower right.
struct CornerLook {
  std::string_view sprite;  ///< A `CellType` name; empty when nothing shows.
  float degrees = 0;
  bool mirrored = false;  ///< Upside down, before it is turned.
  bool flipped = false;   ///< Which of the two side strokes goes with a straight sprite.
};

/// Whether `b` lies to the right of `a`, seen along `a` on the screen.
bool RightSideVector(Offset a, Offset b);

/// The turn that brings the bottom edge of a cell to `side`.
float SideDegrees(Offset side);

/// The turn that brings the lower right corner of a cell to `corner`.
float CornerDegrees(Offset corner);

/// The look of `corner` in a frame cell that has real cells at the offsets `real`.
CornerLook ChooseCorner(Offset corner, std::span<const Offset> real);

}  // namespace lunora::match3
