/*
 * Finds a way in two stages: a breadth-first search over cells that share a side, then a pass that
 * drops the cell centres that a straight walk can skip. Both ends must lie on walkable cells. The
 * search settles which cells the way follows, and sampled sight lines decide how few corners
 * remain.
 */
#include "engine/navigation/nav_mesh.h"

#include <array>
#include <queue>
#include <unordered_map>

namespace lunora::inline engine {
namespace {

constexpr std::array kSteps{Cell(1, 0, 0), Cell(-1, 0, 0), Cell(0, 1, 0), Cell(0, -1, 0)};
constexpr float kProbesPerCell = 8;

}  // namespace

NavMesh::NavMesh(IsoGrid grid, std::span<const Cell> walkable)
    : grid_(grid), walkable_(walkable.begin(), walkable.end()) {}

bool NavMesh::IsWalkable(Vec2 position) const {
  return walkable_.contains(grid_.WorldToCell(position));
}

std::vector<Vec2> NavMesh::FindPath(Vec2 from, Vec2 to) const {
  if (!IsWalkable(from) || !IsWalkable(to)) return {};
  std::vector<Vec2> stops;
  for (const Cell cell : SearchCells(grid_.WorldToCell(from), grid_.WorldToCell(to))) {
    stops.push_back(grid_.CellCenter(cell));
  }
  if (stops.empty()) return {};
  // The goal's cell centre is followed by the exact goal, so the list has at least two stops and
  // the loop below always has a next one.
  stops.push_back(to);

  // Pull the way taut: a stop stays only if the next one cannot be seen from the last corner.
  std::vector<Vec2> corners;
  for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
    // If stop 3 is in sight of the last corner but stop 4 is not, stop 3 becomes the corner from
    // which the later ones are judged.
    if (!IsClearBetween(corners.empty() ? from : corners.back(), stops[i + 1])) {
      corners.push_back(stops[i]);
    }
  }
  corners.push_back(to);
  return corners;
}

std::vector<Cell> NavMesh::SearchCells(Cell from, Cell to) const {
  // Searching from the goal leaves each cell pointing the way to walk.
  std::unordered_map<Cell, Cell, CellHash> next{{to, to}};
  std::queue<Cell> frontier({to});
  for (; !frontier.empty() && !next.contains(from); frontier.pop()) {
    for (const Cell step : kSteps) {
      const Cell neighbour = frontier.front() + step;
      // `emplace` fails for a cell that has its pointer already, so the first and shortest way to
      // it stands.
      if (walkable_.contains(neighbour) && next.emplace(neighbour, frontier.front()).second) {
        frontier.push(neighbour);
      }
    }
  }
  if (!next.contains(from)) return {};

  std::vector<Cell> cells{from};
  while (cells.back() != to) cells.push_back(next.at(cells.back()));
  return cells;
}

bool NavMesh::IsClearBetween(Vec2 from, Vec2 to) const {
  const float spacing = grid_.cellSize.y / kProbesPerCell;
  // Samples the line at an eighth of a cell's height; `to` itself is not tested.
  for (Vec2 probe = from; probe != to; probe = MoveTowards(probe, to, spacing)) {
    if (!IsWalkable(probe)) return false;
  }
  return true;
}

}  // namespace lunora::inline engine
