#pragma once

namespace lunora::match3 {

/// The kind of a cell. The values are the digits of the level files.
enum class SquareTypes {
  NONE = 0,           ///< A hole in the board.
  EMPTY = 1,          ///< A plain cell.
  BLOCK = 2,          ///< Breakable layers under the piece.
  WIREBLOCK = 3,      ///< A cage over the piece.
  SOLIDBLOCK = 4,     ///< An obstacle that breaks when hit.
  DOUBLEBLOCK = 5,    ///< Two layers; in level files only.
  UNDESTROYABLE = 6,  ///< An obstacle that stays.
  THRIVING = 7,       ///< An obstacle that spreads in every turn that breaks none.
};

constexpr bool IsDestroyableObstacle(SquareTypes type) {
  return type == SquareTypes::SOLIDBLOCK || type == SquareTypes::THRIVING;
}

/// Whether the cell is filled by something that is not a piece.
constexpr bool IsObstacle(SquareTypes type) {
  return IsDestroyableObstacle(type) || type == SquareTypes::UNDESTROYABLE;
}

constexpr bool HoldsPieces(SquareTypes type) {
  return type != SquareTypes::NONE && !IsObstacle(type);
}

}  // namespace lunora::match3
