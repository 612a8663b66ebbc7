/*
 * Checks the mapping between isometric cells and world points, then path finding over a set of
 * such cells. The expected paths are written as cell centres, so the mesh tests rest on the same
 * grid mapping.
 */
#include "engine/navigation/nav_mesh.h"

#include <gtest/gtest.h>

namespace lunora {
namespace {

constexpr IsoGrid kGrid;

TEST(IsoGrid, FindsTheCellOfItsFrontCornerAndOfEveryPointInsideIt) {
  // x is (-3 - 1) / 2 = -2 and y is (-3 + 1) / 4 = -0.5.
  EXPECT_EQ(kGrid.CellToWorld({-3, 1, 0}), Vec2(-2, -0.5F));
  for (const Cell cell : {Cell(0, 0, 0), Cell(-27, -27, 0), Cell(-3, 1, 0), Cell(10, -5, 0)}) {
    for (const Vec2 inside :
         {Vec2(0, 0), Vec2(0.45F, 0.25F), Vec2(-0.45F, 0.25F), Vec2(0, 0.48F)}) {
      EXPECT_EQ(kGrid.WorldToCell(kGrid.CellToWorld(cell) + inside), cell);
    }
    EXPECT_EQ(kGrid.WorldToCell(kGrid.CellToWorld(cell) - Vec2(0, 0.02F)), cell - Cell(1, 1, 0));
  }
}

TEST(NavMesh, WalksAroundACornerInTwoStretchesAndFindsNoWayToAnIsland) {
  const Cell island(5, 5, 0);
  std::vector<Cell> cells{island};
  // Two arms meet at cell (0, 0), which is inserted twice, so the mesh has to accept duplicates.
  for (int i = 0; i < 8; ++i) cells.insert(cells.end(), {Cell(i, 0, 0), Cell(0, i, 0)});
  const NavMesh mesh(kGrid, cells);
  const Vec2 start = kGrid.CellCenter({7, 0, 0});
  const Vec2 goal = kGrid.CellCenter({0, 7, 0});

  // A path leaves out its start and lists the corner, then the goal.
  EXPECT_EQ(mesh.FindPath(start, goal), (std::vector{kGrid.CellCenter({0, 0, 0}), goal}));
  EXPECT_EQ(mesh.FindPath(start, start), std::vector{start});
  EXPECT_TRUE(mesh.FindPath(start, kGrid.CellCenter(island)).empty());
  EXPECT_TRUE(mesh.FindPath(start, kGrid.CellCenter({3, 3, 0})).empty());
}

}  // namespace
}  // namespace lunora
