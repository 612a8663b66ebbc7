/*
 * Works out which tiles to draw for a room that is about to grow, without touching a tilemap. The
 * constructor runs four steps that append to the public lists: new floor, its front edges, the
 * wall band and the new wall pieces. GridSystemManager::Expand then paints each list onto its own
 * tilemap. A tilemap holds one tile per cell, which is why tiles that share a cell are split
 * between lists.
 */
#include "home/room/expansion_preview.h"

namespace lunora::home {
namespace {

using enum TileType;

/// How deep the green band wraps around the top and the end of a wall.
constexpr int kWallWrapCells = 2;

}  // namespace

ExpansionPreview::ExpansionPreview(RoomSize room) {
  AddFloorBand(room);
  AddFloorEdges(room);
  AddWallBand(room);
  AddWallPieces(room);
}

void ExpansionPreview::AddFloorBand(RoomSize room) {
  const RoomSize grown = room.Expanded();
  // Floor cells run from 0 towards the negative. If a 6 by 6 room grew to 8 by 8, x and y would go
  // from 0 to -7, and 64 - 36 = 28 cells would be added.
  for (int x = 0; x > -grown.length; --x) {
    for (int y = 0; y > -grown.width; --y) {
      if (room.FloorContains({x, y, 0})) continue;
      left.push_back({{x, y, 0}, Green});
      underneathGround.push_back({{x, y, 0}, Ground_Top});
    }
  }
}

void ExpansionPreview::AddFloorEdges(RoomSize room) {
  const RoomSize grown = room.Expanded();
  // One cell beyond the last floor cell on both axes: (-8, -8) for a grown floor of 8 by 8.
  const Cell corner(-grown.length, -grown.width, 0);
  for (int x = 1; x >= corner.x; --x) {
    left.push_back({{x, corner.y, 0}, Wall_Green_Left});
    if (x < 0) underneathGround.push_back({{x, corner.y, 0}, Ground_Left});
  }
  // Stops short of the corner, which the first loop has already given its left face.
  for (int y = 1; y > corner.y; --y) {
    right.push_back({{corner.x, y, 0}, Wall_Green_Right});
    if (y < 0) underneathGround.push_back({{corner.x, y, 0}, Ground_Right});
  }
  // The corner cell shows two faces, so its second one goes on the other tilemaps.
  right.push_back({corner, Wall_Green_Right});
  underneathWall.push_back({corner, Ground_Right});
}

void ExpansionPreview::AddWallBand(RoomSize room) {
  for (int row = 0; row <= room.wallHeight; ++row) {
    // Each row up shifts the band by one cell, because a row up a wall is a step along both axes.
    // With a length of 6 and 2 cells added, row 0 would cover -7 and -6, and row 1 would cover -6
    // and -5.
    const int outermost = row + 1 - room.length - kExpansionCells;
    for (int along = outermost; along < outermost + kExpansionCells; ++along) {
      if (row < room.wallHeight) {
        left.push_back({{along, row + 1, 0}, Wall_Green_Left});
        right.push_back({{row + 1, along, 0}, Wall_Green_Right});
        continue;
      }
      for (int depth = 1; depth <= kWallWrapCells; ++depth) {
        left.push_back({{along, row + depth, 0}, Green});
        left.push_back({{row + depth, along, 0}, Green});
      }
    }
    for (int depth = 1; depth <= kWallWrapCells && row < room.wallHeight; ++depth) {
      right.push_back({{outermost, row + depth, 0}, Wall_Green_Right});
      left.push_back({{row + depth, outermost, 0}, Wall_Green_Left});
    }
  }
}

void ExpansionPreview::AddWallPieces(RoomSize room) {
  for (const int offset : room.Expanded().WallPieceOffsets()) {
    // Skips the pieces that the present walls already have: at a width of 6, offsets down to -5
    // are passed over and -6 is the first one drawn.
    if (offset > -room.width) continue;
    underneathWall.push_back({{offset, 1, 0}, Wall_Base_Left});
    underneathWall.push_back({{1, offset, 0}, Wall_Base_Right});
  }
}

}  // namespace lunora::home
