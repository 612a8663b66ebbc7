/*
 * Fills the current room with a fixed arrangement by writing pieces into the player's record, with
 * no purchase and no dragging. FurnishShowRoom removes what is placed in the current chapter, lays
 * the floor in a grid, puts the listed pieces and then has the game redraw once. Put turns a Spot,
 * which is measured from a wall and the back corner, into an owned and placed piece, with CellOf
 * working out the cell from the size in the catalogue. That keeps the tables readable and free of
 * the game's negative coordinates.
 */
#include "playtest/tour/show_rooms.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>
#include <vector>

#include "foundation/player/user_data_manager.h"
#include "foundation/util/utils.h"

namespace lunora::playtest {
namespace {

using enum WallDirection;

/// A piece with its back to `wall`, `along` cells from the room's back corner. On the floor it
/// stands `away` cells off that wall; on a wall it hangs that many rows up.
struct Spot {
  // The id in the catalogue; Put throws if there is no such piece.
  const char* id;
  // The colour variant of the piece. The floor of "seasons" is the one entry that departs from
  // "A".
  const char* color = "A";
  WallDirection wall = Right;
  int along = 0;
  int away = 0;
};

struct ShowRoom {
  // Gives the id and colour of one floor piece, which is repeated over the room. Its `along` and
  // `away` are overwritten on the way.
  Spot floor;
  // Put in this order, so a later piece stands later in the player's list.
  std::vector<Spot> pieces;
};

// The distances must leave room for the size of each piece, as nothing here checks for overlaps:
// the cottage's bed at 2 and lamp at 6 along the same wall leave the bed 4 cells. A new
// arrangement needs an entry here and its name in the header's list.
const std::map<std::string_view, ShowRoom> kShowRooms{
    {"cottage",
     {{"cottage.floor"},
      {{"cottage.daisy_wallpaper"},
       {"cottage.rug", "A", Right, 7, 7},
       {"cottage.heart_mat", "A", Right, 13, 13},

       {"cottage.canopy_bed", "A", Right, 2, 0},
       {"cottage.floor_lamp", "A", Right, 6, 0},
       {"cottage.sofa", "A", Right, 8, 0},
       {"cottage.rose_tree", "A", Right, 14, 0},
       {"cottage.bookcase", "A", Left, 4, 0},
       {"cottage.fireplace", "A", Left, 8, 0},
       {"cottage.fig", "A", Left, 14, 0},
       {"cottage.cat_basket", "A", Left, 11, 3},
       {"cottage.tea_table", "A", Right, 9, 9},
       {"cottage.armchair", "A", Right, 9, 5},
       {"cottage.chair", "A", Left, 9, 6},
       {"cottage.teddy", "A", Right, 14, 4},
       {"cottage.tulips", "A", Left, 14, 10},
       {"cottage.stool", "A", Right, 14, 9},
       {"cottage.window", "A", Right, 9, 4},
       {"cottage.cuckoo_clock", "A", Left, 1, 5},
       {"cottage.picture", "A", Left, 9, 6},
       {"cottage.round_window", "A", Left, 13, 6}}}},
    {"seaside",
     {{"seaside.floor"},
      {{"seaside.wallpaper"},
       {"seaside.rug", "A", Right, 7, 6},
       {"seaside.lighthouse", "A", Right, 0, 0},
       {"seaside.bed", "A", Right, 3, 0},
       {"seaside.sofa", "A", Right, 9, 0},
       {"seaside.palm", "A", Right, 14, 0},
       {"seaside.dresser", "A", Left, 4, 0},
       {"seaside.aquarium", "A", Left, 8, 0},
       {"seaside.surfboard", "A", Left, 14, 0},
       {"seaside.barrel", "A", Right, 9, 8},
       {"seaside.shell_chair", "A", Left, 9, 5},
       {"seaside.chest", "A", Right, 13, 5},
       {"seaside.sandcastle", "A", Right, 12, 12},
       {"seaside.easel", "A", Left, 13, 3},
       {"seaside.window", "A", Right, 8, 4},
       {"seaside.ship_wheel", "A", Right, 3, 5},
       {"seaside.bunting", "A", Left, 2, 8},
       {"seaside.porthole", "A", Left, 9, 6}}}},
    {"library",
     {{"library.floor"},
      {{"library.wallpaper"},
       {"library.rug", "A", Right, 7, 6},
       {"library.clock", "A", Right, 0, 0},
       {"library.bed", "A", Right, 3, 0},
       {"library.sofa", "A", Right, 8, 0},
       {"library.moon_lamp", "A", Right, 14, 0},
       {"library.bookcase", "A", Left, 3, 0},
       {"library.piano", "A", Left, 10, 0},
       {"library.chess_table", "A", Right, 9, 7},
       {"library.wing_chair", "A", Left, 8, 5},
       {"library.telescope", "A", Right, 13, 5},
       {"library.globe", "A", Left, 14, 6},
       {"library.book_stool", "A", Right, 12, 12},
       {"library.window", "A", Right, 9, 3},
       {"library.star_chart", "A", Right, 3, 6},
       {"library.rose_window", "A", Left, 11, 5}}}},
    // A late player's room, with pieces of every chapter.
    {"mixed",
     {{"seaside.floor"},
      {{"library.wallpaper"},
       {"seaside.rug", "A", Right, 7, 6},
       {"seaside.lighthouse", "A", Right, 0, 0},
       {"seaside.bed", "A", Right, 3, 0},
       {"library.sofa", "A", Right, 8, 0},
       {"library.moon_lamp", "A", Right, 14, 0},
       {"cottage.bookcase", "A", Left, 4, 0},
       {"cottage.fireplace", "A", Left, 8, 0},
       {"cottage.fig", "A", Left, 14, 0},
       {"library.chess_table", "A", Right, 9, 7},
       {"library.wing_chair", "A", Left, 8, 5},
       {"cottage.cat_basket", "A", Left, 11, 3},
       {"cottage.teddy", "A", Right, 14, 4},
       {"seaside.sandcastle", "A", Right, 12, 12},
       {"cottage.window", "A", Right, 9, 4},
       {"seaside.porthole", "A", Left, 9, 6},
       {"library.star_chart", "A", Right, 3, 6},
       {"cottage.cuckoo_clock", "A", Left, 1, 5}}}},
    {"seasons",
     {{"cottage.tiles", "B"},
      {{"halloween.web_rug", "A", Left, 9, 3},
       {"halloween.ghost_lamp", "A", Left, 5, 0},
       {"halloween.pumpkins", "A", Left, 12, 0},
       {"halloween.cauldron", "A", Left, 10, 4},
       {"halloween.bat_garland", "A", Left, 8, 7},
       {"mid_autumn.osmanthus", "A", Right, 0, 0},
       {"mid_autumn.moon_screen", "A", Right, 4, 0},
       {"mid_autumn.rabbit_lamp", "A", Right, 13, 0},
       {"mid_autumn.mooncake_table", "A", Right, 9, 4},
       {"mid_autumn.lanterns", "A", Right, 9, 6}}}},
};

// The step of the grid in both directions. A room of 16 x 16 cells takes pieces at 0, 4, 8 and 12
// each way, 16 in all.
constexpr int kFloorPieceCells = 4;

/// The cell that the record keeps for a piece at `spot`: the corner nearest to the player.
Cell CellOf(const Spot& spot, const FurnitureOOP& entry) {
  // On the floor the cells count down from 0 at the back corner, so a piece of 2 x 3 cells at the
  // right wall, 2 along and 0 away, gets (1 - 0 - 2, 1 - 2 - 3) = (-1, -4). On a wall each row up
  // adds 1 to both coordinates: a window 3 wide, 9 along and 4 up, gets (5, 1 - 9 - 3 + 4) = (5,
  // -7).
  const bool hangs = Utils::CheckLayerBelongWallLayer(entry.layer);
  const Cell onRight = hangs ? Cell(1 + spot.away, 1 - spot.along - entry.size.x + spot.away, 0)
                             : Cell(1 - spot.away - entry.size.x, 1 - spot.along - entry.size.y, 0);
  // The left wall is the mirror image of the right, so x and y change places: (-1, -4) becomes
  // (-4, -1). The size is taken as for the right wall, before the exchange.
  return spot.wall == Right ? onRight : Cell(onRight.y, onRight.x, 0);
}

void Put(const Spot& spot) {
  const Ref<UserDataManager> user = UserDataManager::Instance();
  const auto piece = std::make_shared<UserFurnitureOOP>(UserFurnitureOOP{
      .id = spot.id, .idUserFurn = user->GetNextUserFurnID(), .currentColor = spot.color});
  // The catalogue's entry gives the size and layer that the position and the rotation below depend
  // on. A piece it lacks is reported before anything joins the player's list.
  const FurniturePtr entry = piece->FurnData();
  if (!entry) throw std::runtime_error("the catalogue has no " + piece->id);
  piece->position = CellOf(spot, *entry);
  // A floor piece at the left wall is turned to rotation 2 to have its back to that wall. A
  // hanging piece keeps rotation 1 and follows wallDirection alone.
  const bool mirrored = spot.wall == Left && !Utils::CheckLayerBelongWallLayer(entry->layer);
  piece->currentRotation = mirrored ? 2 : 1;
  piece->wallDirection = spot.wall;
  piece->isPlaced = true;
  // The same chapter by which FurnishShowRoom later finds the pieces to remove.
  piece->placedInChapter = user->CurrentChapter();
  user->UserData.listFurniture.push_back(piece);
}

}  // namespace

void FurnishShowRoom(std::string_view name) {
  const Ref<UserDataManager> user = UserDataManager::Instance();
  // Pieces in the storage and those placed in other chapters stay. The old ones go first, since
  // the new ones carry the same chapter and would be removed with them.
  std::erase_if(user->UserData.listFurniture, [&](const UserFurniturePtr& piece) {
    return piece->isPlaced && piece->placedInChapter == user->CurrentChapter();
  });
  const auto found = kShowRooms.find(name);
  if (found == kShowRooms.end())
    throw std::invalid_argument(fmt::format("there is no arrangement \"{}\"", name));
  const ShowRoom& room = found->second;
  // A copy, since the table is constant and the loops move the tile from place to place.
  Spot tile = room.floor;
  for (tile.along = 0; tile.along < user->FloorWidth(); tile.along += kFloorPieceCells) {
    for (tile.away = 0; tile.away < user->FloorLength(); tile.away += kFloorPieceCells) Put(tile);
  }
  for (const Spot& spot : room.pieces) Put(spot);
  // Called once at the end, when the record holds the whole room.
  user->UpdateFurniture();
}

}  // namespace lunora::playtest
