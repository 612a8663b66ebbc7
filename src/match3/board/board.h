#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "match3/rules/board_state.h"

namespace lunora::match3 {

class Item;
class Square;

/// The cells of the level in play, and the pieces among them. It has no size until it is built.
class Board {
 public:
  Grid<Ref<Square>> squaresArray;

  /// Null outside the grid.
  Square* GetSquare(GridPos pos) const;
  /// Null outside the grid, and for an empty cell.
  Item* GetItem(GridPos pos) const;

  /// The pieces that stand in cells, row by row.
  std::vector<Item*> GetItems() const;
  std::vector<Item*> GetItems(const GridPositions& area) const;
  /// Those of them that have a colour and nothing else in store.
  std::vector<Item*> GetPlainItems() const;
  /// The specials and the ingredients.
  std::vector<Item*> GetAllExtaItems() const;
  /// A plain piece, or without `onlyNone` any that a blast can take and that is no rainbow. Null
  /// when there is none.
  Item* GetRandomItem(bool onlyNone) const;
  /// Every piece, with those that have left their cells to be destroyed.
  std::vector<Item*> AllPieces() const;

  /// The board as the rules see it.
  BoardState State() const;

  void AddPiece(Item& piece);
  /// Puts every piece exactly on its cell.
  void CheckItemsPositions() const;

 private:
  std::vector<Ref<Item>> pieces_;
};

}  // namespace lunora::match3
