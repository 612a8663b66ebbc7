#pragma once

#include <span>
#include <vector>

#include "engine/math/vec.h"

namespace lunora::home {

/// The point of the world that positions are measured from. It lies well behind the back corner:
/// from the corner itself, a long piece against a wall would straddle an axis and sort wrongly.
inline constexpr Vec2 kDrawOrderRoot{0, 24};

/// The stretch that a piece of furniture covers, measured from one of the room's two axes.
struct AxisSpan {
  /// To the piece's back edge.
  float distance = 0;
  float extent = 0;
};

/// A piece of ground furniture, as the draw order sees it.
struct DepthBox {
  AxisSpan left;
  AxisSpan right;
};

/// The spans of a piece whose front corner is at `position`, and which reaches `cells` towards
/// the left or the right wall.
AxisSpan SpanToTheLeft(Vec2 position, int cells);
AxisSpan SpanToTheRight(Vec2 position, int cells);

/// The square of a piece's distance from the point where the axes meet.
float DistanceToRoot(const DepthBox& box);

/// The indices of `boxes`, roughly from back to front; empty for fewer than two. Every pair is put
/// in order and the pairs are merged, nearest the root first. A later pair may undo an earlier one.
std::vector<int> MergeCouples(std::span<const DepthBox> boxes);

/// That order, but with each piece that it would draw over one standing in front moved back to just
/// before that one.
std::vector<int> BackToFront(std::span<const DepthBox> boxes);

}  // namespace lunora::home
