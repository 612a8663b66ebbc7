#pragma once

#include <vector>

#include "home/room/room_size.h"
#include "home/room/tile_type.h"

namespace lunora::home {

struct TileAt {
  Cell cell;
  TileType type;

  bool operator==(const TileAt&) const = default;
};

/// The tiles that show what an expansion would add: a green band around the floor and the walls,
/// over a ghost of the new floor and wall pieces. One list for each of the four tilemaps.
struct ExpansionPreview {
  explicit ExpansionPreview(RoomSize room);

  std::vector<TileAt> left;
  std::vector<TileAt> right;
  std::vector<TileAt> underneathWall;
  std::vector<TileAt> underneathGround;

 private:
  void AddFloorBand(RoomSize room);
  void AddFloorEdges(RoomSize room);
  void AddWallBand(RoomSize room);
  void AddWallPieces(RoomSize room);
};

}  // namespace lunora::home
