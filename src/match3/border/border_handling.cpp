#include "match3/border/border_handling.h"

#include "match3/border/border_component.h"

namespace lunora::match3 {
namespace {

/// From the centre of a cell to the centre of a piece, on each axis.
constexpr float kPieceReach = 0.275f;

}  // namespace

void BorderHandling::Setup(std::span<const Offset> offsets) {
  for (int x = -1; x <= 1; ++x) {
    for (int y = -1; y <= 1; ++y) {
      if (x == 0 && y == 0) continue;
      GameObject& piece = Object().AddChild("Border", Place::At(Vec2(x, -y) * kPieceReach));
      if (!piece.Add<BorderComponent>(Offset{x, y}).Setup(offsets)) piece.Destroy();
    }
  }
}

}  // namespace lunora::match3
