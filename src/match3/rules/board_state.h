#pragma once

#include <optional>

#include "foundation/config/item_types.h"
#include "match3/rules/grid.h"
#include "match3/rules/square_types.h"

namespace lunora::match3 {

/// Plain pieces have the colours 0 to `kColorCount` - 1; the values below never match anything.
inline constexpr int kColorCount = 6;
inline constexpr int kNoColor = -1;
inline constexpr int kSpecialColor = 555;
inline constexpr int kIngredientColor = 1000;

constexpr bool IsPlainColor(int color) {
  return color >= 0 && color < kColorCount;
}

constexpr bool IsSpecial(ItemsTypes type) {
  return type != ItemsTypes::NONE && type != ItemsTypes::INGREDIENT;
}

/// Stripes, bombs and planes go off by themselves; a rainbow needs a partner.
constexpr bool FiresOnTap(ItemsTypes type) {
  return IsSpecial(type) && type != ItemsTypes::RAINBOW;
}

/// What the rules need to know of a piece.
struct PieceState {
  int color = kNoColor;
  ItemsTypes type = ItemsTypes::NONE;
  bool falling = false;
  bool destroying = false;
};

/// What the rules need to know of a cell.
struct CellState {
  SquareTypes type = SquareTypes::EMPTY;
  std::optional<PieceState> piece;
  bool isPlaneTargeted = false;

  bool Holds(ItemsTypes kind) const { return piece && piece->type == kind; }

  /// The colour by which the cell's piece can match, or `kNoColor`.
  int MatchColor() const {
    return Holds(ItemsTypes::NONE) && IsPlainColor(piece->color) ? piece->color : kNoColor;
  }
};

/// A board as plain data. The rules read it, and name pieces by their places.
using BoardState = Grid<CellState>;

}  // namespace lunora::match3
