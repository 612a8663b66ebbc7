/*
 * Checks the geometry of a room: which cells a piece covers on the floor or on a wall, where floor
 * and walls end, and which tiles the preview of an expansion shows. Floor cells count down from 0,
 * and walls begin at 1 beyond them. The later tests share one room and its expanded form.
 */
#include "home/room/footprint.h"

#include <gmock/gmock.h>

#include "home/room/expansion_preview.h"

namespace lunora::home {
namespace {

using enum Surface;

constexpr RoomSize kRoom{16, 16, 10};

TEST(Footprint, CoversTheCellsOfItsSurfaceAndRotation) {
  struct Case {
    Surface surface;
    int rotation;
    Cell origin;
    std::vector<glm::ivec2> cells;
  };
  // Rotation 2 swaps the 2 and the 3 of the size. On a wall, one step up adds 1 to both x and y.
  // The order of the cells counts too: the right wall lists each column upwards, the others go row
  // by row.
  const Case cases[] = {
      {Ground, 1, {-5, -5, 0}, {{-5, -5}, {-4, -5}, {-5, -4}, {-4, -4}, {-5, -3}, {-4, -3}}},
      {Ground, 2, {-5, -5, 0}, {{-5, -5}, {-4, -5}, {-3, -5}, {-5, -4}, {-4, -4}, {-3, -4}}},
      {LeftWall, 1, {-5, 1, 0}, {{-5, 1}, {-4, 1}, {-4, 2}, {-3, 2}, {-3, 3}, {-2, 3}}},
      {RightWall, 1, {1, -5, 7}, {{1, -5}, {2, -4}, {3, -3}, {1, -4}, {2, -3}, {3, -2}}},
  };
  for (const Case& each : cases) {
    std::vector<Cell> expected;
    for (const glm::ivec2 cell : each.cells) expected.emplace_back(cell, 0);
    const Cell extents = DataSize({2, 3, 1}, each.surface, each.rotation);
    EXPECT_EQ((Footprint{each.surface, each.origin, extents}.Cells()), expected)
        << "case " << &each - cases;
  }
}

TEST(RoomSize, KnowsItsFloorAndItsWallsToTheLastCell) {
  struct Case {
    int x, y;
    bool floor, wall;
  };
  // The wall is 10 cells high: (10, -6) is the tenth above (1, -15) and still belongs to it, while
  // (5, 11) would be the eleventh above (-5, 1).
  for (const Case each : {Case{0, 0, true, false},
                          {-15, -15, true, false},
                          {-16, 0, false, false},
                          {0, -16, false, false},
                          {1, 0, false, true},
                          {0, 1, false, true},
                          {1, 1, false, false},
                          {-15, 1, false, true},
                          {-16, 1, false, false},
                          {10, -6, false, true},
                          {10, -7, false, false},
                          {5, 11, false, false}}) {
    EXPECT_EQ(kRoom.FloorContains({each.x, each.y, 0}), each.floor) << each.x << ":" << each.y;
    EXPECT_EQ(kRoom.WallContains({each.x, each.y, 0}), each.wall) << each.x << ":" << each.y;
  }
  EXPECT_THAT(kRoom.WallPieceOffsets(), testing::ElementsAre(-3, -7, -11, -15));
  EXPECT_EQ(kRoom.ExpandCost(16), 20000);
  EXPECT_EQ(kRoom.Expanded().ExpandCost(16), 80000);
}

TEST(ExpansionPreview, IsGreenOnEveryCellThatTheRoomGainsAndOnNoneThatItHas) {
  const ExpansionPreview preview(kRoom);
  const auto inside = [](RoomSize room, Cell cell) {
    return room.FloorContains(cell) || room.WallContains(cell);
  };
  for (int x = -25; x < 15; ++x) {
    for (int y = -25; y < 15; ++y) {
      const Cell cell(x, y, 0);
      if (!inside(kRoom.Expanded(), cell)) continue;
      // A cell of the left wall can have a positive x as well, such as (4, 10), so x > 0 alone
      // would not tell the sides apart.
      const auto& tiles = x > 0 && x > y ? preview.right : preview.left;
      // An exact count also catches a tile that is listed twice.
      EXPECT_EQ(std::ranges::count(tiles, cell, &TileAt::cell), inside(kRoom, cell) ? 0 : 1)
          << x << ":" << y;
    }
  }
  EXPECT_THAT(preview.underneathWall,
              testing::UnorderedElementsAre(TileAt{{-20, -20, 0}, TileType::Ground_Right},
                                            TileAt{{-19, 1, 0}, TileType::Wall_Base_Left},
                                            TileAt{{1, -19, 0}, TileType::Wall_Base_Right}));
}

}  // namespace
}  // namespace lunora::home
