/*
 * BuildRoomTrim clears the trim object and builds under it the shadow, the floor boards with the
 * room's two outer edges, and the wall shades with their corner and end pieces. Each tile layer
 * comes from AddTilemap, which puts it on a child object with a sorting of its own. Floor cells
 * have negative coordinates, from minus the room's size up to -1, while the wall pieces stand in
 * row 1 and column 1.
 */
#include "home/room/room_trim.h"

#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "home/room/room_sorting.h"
#include "home/room/tile_table.h"

namespace lunora::home {
namespace {

/// The cells a side that the pictures of the boards and of the shadow span.
constexpr int kPatchCells = 4;

void AddShadow(GameObject& trim, RoomSize room) {
  // It lies on the ground, a step below the floor, and sticks out a little all round.
  const Vec2 centre = kRoomGrid.PointToWorld(-Vec2(room.length, room.width) / 2.0f + 0.2f);
  GameObject& shadow = trim.AddChild("Shadow", Place::At(centre + Vec2(0.1f, 0)));
  // The picture spans 4 cells at scale 1, so a length of 8 gives 9.4 / 4 = 2.35.
  shadow.scale = Vec2(static_cast<float>(room.length + 1.4) / kPatchCells);
  shadow.Add<SpriteRenderer>(Resources::LoadSprite("Palettes/Room/shadow"), RoomSorting::kShadow);
}

void AddFloorTrim(GameObject& trim, RoomSize room) {
  Tilemap& boards = AddTilemap(trim, "Boards", RoomSorting::kFloorTrim);
  const SpritePtr grain = Resources::LoadSprite("Palettes/Room/floor_boards");
  // Steps by the span of a picture, so that neighbours meet without overlapping: for a length of
  // 8, x is -3 and then -7.
  for (int x = 1 - kPatchCells; x > -room.length; x -= kPatchCells) {
    for (int y = 1 - kPatchCells; y > -room.width; y -= kPatchCells)
      boards.SetTile({x, y, 0}, grain);
  }

  Tilemap& leftEdge = AddTilemap(trim, "Left edge", RoomSorting::kWallBase);
  for (int y = -room.width; y < 0; ++y) {
    leftEdge.SetTile({-room.length, y, 0}, Tile(TileType::Ground_Right));
  }
  // The cell {-length, -width} gets a tile from both loops, and separate tilemaps keep the second
  // from replacing the first.
  Tilemap& rightEdge = AddTilemap(trim, "Right edge", RoomSorting::kWallBase);
  for (int x = -room.length; x < 0; ++x) {
    rightEdge.SetTile({x, -room.width, 0}, Tile(TileType::Ground_Left));
  }
}

/// Sets the left and the right picture of `name` at `offset` along their walls.
void SetOnBothWalls(Tilemap& tilemap, int offset, const std::string& name) {
  tilemap.SetTile({offset, 1, 0}, Resources::LoadSprite(name + "_left"));
  tilemap.SetTile({1, offset, 0}, Resources::LoadSprite(name + "_right"));
}

void AddWallTrim(GameObject& trim, RoomSize room) {
  Tilemap& wallShade = AddTilemap(trim, "Wall shade", RoomSorting::kWallTrim);
  Tilemap& floorShade = AddTilemap(trim, "Floor shade", RoomSorting::kFloorShade);
  for (const int offset : room.WallPieceOffsets()) {
    SetOnBothWalls(wallShade, offset, "Palettes/Room/wall_shade");
    SetOnBothWalls(floorShade, offset, "Palettes/Room/floor_shade");
  }
  Tilemap& masonry = AddTilemap(trim, "Masonry", RoomSorting::kWallTrim);
  masonry.SetTile({1, 1, 0}, Resources::LoadSprite("Palettes/Room/wall_corner"));
  SetOnBothWalls(masonry, 1 - room.width, "Palettes/Room/wall_end");
}

}  // namespace

Tilemap& AddTilemap(GameObject& parent, std::string name, Sorting sorting) {
  return parent.AddChild(std::move(name)).Add<Tilemap>(kRoomGrid, sorting);
}

void BuildRoomTrim(GameObject& trim, RoomSize room) {
  // Clearing first lets this run again for a new size, so `trim` must hold nothing else that
  // should stay.
  trim.DestroyChildren();
  AddShadow(trim, room);
  AddFloorTrim(trim, room);
  AddWallTrim(trim, room);
}

}  // namespace lunora::home
