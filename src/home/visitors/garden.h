#pragma once

#include <vector>

#include "home/room/room_size.h"

namespace lunora::home {

/// The plan of the garden for a room of some size. Its path comes up from the lower left, runs
/// round the two open sides of the house, and leaves to the lower right.
struct Garden {
  explicit Garden(RoomSize room);

  /// The cells that can be walked on.
  std::vector<Cell> PathCells() const;

  /// The front cell of each patch of paving.
  std::vector<Cell> flagstones;
  std::vector<Cell> shrubs;
  /// Points of the path, in the world.
  Vec2 leftEnd{0};
  Vec2 rightEnd{0};
  /// Where a visitor who is seen from behind looks into the room.
  Vec2 viewpoint{0};
};

}  // namespace lunora::home
