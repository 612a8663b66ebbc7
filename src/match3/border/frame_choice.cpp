/*
 * Chooses the sprite and turn of a frame corner by asking which of three neighbours are real: the
 * one beside, the one across and the corner itself.
 */
#include "match3/border/frame_choice.h"

#include <algorithm>

namespace lunora::match3 {
namespace {

constexpr float kQuarterTurn = 90;

}  // namespace

// With rows growing downwards, a negative result means right. For the corner (1, 1), the side (0,
// 1) gives -1, so right, and (1, 0) gives 1, so left.
bool RightSideVector(Offset a, Offset b) {
  return a.y * b.x - a.x * b.y < 0;
}

float SideDegrees(Offset side) {
  return side.y < 0 ? 2 * kQuarterTurn : kQuarterTurn * static_cast<float>(side.x);
}

float CornerDegrees(Offset corner) {
  return glm::round(kQuarterTurn / 2 - AngleOf(corner));
}

CornerLook ChooseCorner(Offset corner, std::span<const Offset> real) {
  const auto isReal = [real](Offset at) { return std::ranges::find(real, at) != real.end(); };
  const Offset beside{corner.x, 0};
  const Offset across{0, corner.y};

  if (isReal(beside) && isReal(across)) return {CellType::INNER, CornerDegrees(corner)};
  if (!isReal(beside) && !isReal(across)) {
    return isReal(corner) ? CornerLook{CellType::CORNER, CornerDegrees(corner)} : CornerLook{};
  }

  // From here on exactly one of the two is real.
  const Offset side = isReal(beside) ? beside : across;
  const bool right = RightSideVector(corner, side);
  if (isReal(corner)) return {CellType::SIDE, SideDegrees(side), false, right};
  const float degrees = CornerDegrees(corner) + kQuarterTurn * (right ? 2.f : 1.f);
  return {CellType::CORNER_SIDE, degrees, right, right};
}

}  // namespace lunora::match3
