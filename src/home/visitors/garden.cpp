#include "home/visitors/garden.h"

#include "home/room/footprint.h"

namespace lunora::home {
namespace {

/// All in cells. A patch of paving is as long as the path is wide.
constexpr int kPathWidth = 2;
/// From the floor to the path's outer edge.
constexpr int kSetback = 4;
/// Where the path turns away from the house, just past the walls' ends.
constexpr int kBend = 2;
constexpr int kApproach = 14;
constexpr int kShrubSpacing = 7;

Vec2 CentreOfPatch(Cell patch) {
  return kRoomGrid.PointToWorld(Vec2(patch) + kPathWidth / 2.0f);
}

}  // namespace

Garden::Garden(RoomSize room) {
  const Cell corner(-room.length - kSetback, -room.width - kSetback, 0);
  Cell patch(corner.x - kApproach, kBend, 0);
  const auto pave = [&](Cell step, int cells) {
    for (; cells > 0; cells -= kPathWidth, patch += step * kPathWidth) flagstones.push_back(patch);
  };
  pave({1, 0, 0}, kApproach);
  pave({0, -1, 0}, kBend - corner.y);
  pave({1, 0, 0}, kBend - corner.x);
  pave({0, -1, 0}, kApproach + kPathWidth);

  leftEnd = CentreOfPatch(flagstones.front());
  rightEnd = CentreOfPatch(flagstones.back());
  viewpoint = CentreOfPatch({corner.x, -room.width / 4, 0});

  // At the foot of the foundation, which hangs a cell lower on the screen than the floor.
  for (int y = -1; y > -room.width; y -= kShrubSpacing) shrubs.emplace_back(-room.length - 1, y, 0);
  for (int x = -1; x > -room.length; x -= kShrubSpacing) shrubs.emplace_back(x, -room.width - 1, 0);
}

std::vector<Cell> Garden::PathCells() const {
  std::vector<Cell> cells;
  for (const Cell patch : flagstones) {
    for (const Cell cell : Footprint{Surface::Ground, patch, {kPathWidth, kPathWidth, 1}}.Cells()) {
      cells.push_back(cell);
    }
  }
  return cells;
}

}  // namespace lunora::home
