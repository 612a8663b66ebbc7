/*
 * Finds runs and 2 x 2 squares of one colour by looking outwards from single cells. RunColor is
 * the one place that decides what a cell counts as, and the searches compare its answers. The
 * board-wide searches start a one-cell search from each cell that no earlier group has listed, and
 * the yes-or-no tests only ask whether such a search came back empty.
 */
#include "match3/rules/run_search.h"

namespace lunora::match3 {
namespace {

// Answers kNoColor for places off the board too, so callers may step over the edge without a
// bounds check.
int RunColor(const BoardState& board, GridPos pos) {
  if (!board.Contains(pos)) return kNoColor;
  const CellState& cell = board[pos];
  return cell.piece && !cell.piece->destroying ? cell.MatchColor() : kNoColor;
}

/// How many pieces of `color` follow `pos` in the direction `step`.
int FindMoreMatches(const BoardState& board, int color, GridPos pos, GridPos step) {
  int count = 0;
  // The color must not be kNoColor. Every place beyond the edge reports that value, so the walk
  // would match it forever; RunThrough returns early to rule this out.
  for (pos = pos + step; RunColor(board, pos) == color; pos = pos + step) ++count;
  return count;
}

GridPositions RunThrough(const BoardState& board, GridPos pos, std::array<GridPos, 2> steps,
                         int matches) {
  const int color = RunColor(board, pos);
  if (color == kNoColor) return {};
  const std::array lengths{FindMoreMatches(board, color, pos, steps[0]),
                           FindMoreMatches(board, color, pos, steps[1])};
  // The 1 is the piece at pos itself: two matches on one side and one on the other make 1 + 2 + 1
  // = 4.
  if (1 + lengths[0] + lengths[1] < matches) return {};

  GridPositions run{pos};
  for (std::size_t side = 0; side < steps.size(); ++side) {
    GridPos next = pos;
    for (int i = 0; i < lengths[side]; ++i) run.push_back(next = next + steps[side]);
  }
  return run;
}

/// The groups that `search` finds from the places that no earlier group lists.
template <class Search>
std::vector<GridPositions> SearchBoard(const BoardState& board, Search search) {
  std::vector<GridPositions> newCombines;
  Grid<bool> countedSquares(board);
  for (const GridPos pos : board.ColumnByColumn()) {
    // Listed cells are skipped only as starting points. A later group that starts elsewhere can
    // still list them, as when a run across meets a run down in a shared piece.
    if (countedSquares[pos]) continue;
    GridPositions group = search(pos);
    for (const GridPos piece : group) countedSquares[piece] = true;
    if (!group.empty()) newCombines.push_back(std::move(group));
  }
  return newCombines;
}

}  // namespace

GridPositions FindMatchesAround(const BoardState& board, GridPos pos, FindSeparating separating,
                                int matches) {
  GridPositions run;
  if (separating != FindSeparating::HORIZONTAL) {
    run = RunThrough(board, pos, {kTop, kBottom}, matches);
  }
  // The run across is tried only if no run down was found, so a piece that sits in both gets the
  // run down alone.
  if (run.empty() && separating != FindSeparating::VERTICAL) {
    run = RunThrough(board, pos, {kLeft, kRight}, matches);
  }
  return run;
}

GridPositions FindSquareAround(const BoardState& board, GridPos pos) {
  const int color = RunColor(board, pos);
  if (color == kNoColor) return {};
  // Tries the four squares that have pos as a corner and returns the first that fits, so a piece
  // in several squares reports just one.
  for (const GridPos across : {kLeft, kRight}) {
    if (RunColor(board, pos + across) != color) continue;
    for (const GridPos down : {kTop, kBottom}) {
      if (RunColor(board, pos + down) == color && RunColor(board, pos + across + down) == color) {
        return {pos, pos + across, pos + down, pos + across + down};
      }
    }
  }
  return {};
}

std::vector<GridPositions> GetMatches(const BoardState& board, FindSeparating separating,
                                      int matches) {
  return SearchBoard(
      board, [&](GridPos pos) { return FindMatchesAround(board, pos, separating, matches); });
}

std::vector<GridPositions> GetSquareMatches(const BoardState& board) {
  return SearchBoard(board, [&](GridPos pos) { return FindSquareAround(board, pos); });
}

bool IsMatched(const BoardState& board, GridPos pos) {
  return !FindMatchesAround(board, pos, FindSeparating::NONE, kShortestRun).empty() ||
         !FindSquareAround(board, pos).empty();
}

bool HasMatch(const BoardState& board) {
  return !GetMatches(board).empty() || !GetSquareMatches(board).empty();
}

}  // namespace lunora::match3
