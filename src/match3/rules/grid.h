#pragma once

#include <algorithm>
#include <array>
#include <vector>

namespace lunora::match3 {

/// A place on the board. Row 0 is the top row.
struct GridPos {
  int col = 0;
  int row = 0;

  friend GridPos operator+(GridPos a, GridPos b) { return {a.col + b.col, a.row + b.row}; }
  friend auto operator<=>(GridPos, GridPos) = default;
};

using GridPositions = std::vector<GridPos>;

inline constexpr GridPos kLeft{-1, 0};
inline constexpr GridPos kRight{1, 0};
inline constexpr GridPos kTop{0, -1};
inline constexpr GridPos kBottom{0, 1};

/// The four sides, in the order in which every rule looks at them.
inline constexpr std::array kSides{kBottom, kTop, kLeft, kRight};

inline bool Lists(const GridPositions& positions, GridPos pos) {
  return std::ranges::find(positions, pos) != positions.end();
}

/// The extent of a board, and the walks over it that need nothing else.
struct GridSize {
  int maxCols = 0;
  int maxRows = 0;

  bool Contains(GridPos pos) const {
    return pos.col >= 0 && pos.col < maxCols && pos.row >= 0 && pos.row < maxRows;
  }
  int IndexOf(GridPos pos) const { return pos.col + pos.row * maxCols; }
  GridPos Clamp(GridPos pos) const {
    return {std::clamp(pos.col, 0, maxCols - 1), std::clamp(pos.row, 0, maxRows - 1)};
  }

  /// Every place, as a page is read.
  GridPositions RowByRow() const;
  /// Every place, each column from the top.
  GridPositions ColumnByColumn() const;
  /// Every place, each column from the bottom: the order in which pieces fall.
  GridPositions ColumnsUpwards() const;
  /// The places beside `pos` that are on the grid, in the order of `kSides`.
  GridPositions GetAllNeighbors(GridPos pos) const;
};

/// One `T` for each place of a board.
template <class T>
class Grid : public GridSize {
 public:
  Grid() = default;
  explicit Grid(GridSize size, const T& value = {})
      : GridSize(size), cells_(size.maxCols * size.maxRows, value) {}

  decltype(auto) operator[](GridPos pos) { return cells_[IndexOf(pos)]; }
  decltype(auto) operator[](GridPos pos) const { return cells_[IndexOf(pos)]; }
  auto begin() const { return cells_.begin(); }
  auto end() const { return cells_.end(); }

 private:
  std::vector<T> cells_;
};

}  // namespace lunora::match3
