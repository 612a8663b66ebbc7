/*
 * Answers questions about the grid by going from cell to piece, so a piece that has left its cell
 * is missing from most of these lists. The narrower queries take the full list from `GetItems` and
 * strike out what does not fit. `AllPieces` instead reads `pieces_`, which `AddPiece` fills and
 * which does not depend on cells. `State` copies the grid into plain values for the rules.
 */
#include "match3/board/board.h"

#include "engine/core/random.h"
#include "match3/board/item.h"
#include "match3/board/square.h"

namespace lunora::match3 {

Square* Board::GetSquare(GridPos pos) const {
  return squaresArray.Contains(pos) ? squaresArray[pos].Get() : nullptr;
}

Item* Board::GetItem(GridPos pos) const {
  const Square* square = GetSquare(pos);
  return square ? square->item.Get() : nullptr;
}

std::vector<Item*> Board::GetItems() const {
  return GetItems(squaresArray.RowByRow());
}

std::vector<Item*> Board::GetItems(const GridPositions& area) const {
  std::vector<Item*> items;
  items.reserve(area.size());
  for (const GridPos pos : area) {
    if (Item* item = GetItem(pos)) items.push_back(item);
  }
  return items;
}

std::vector<Item*> Board::GetPlainItems() const {
  std::vector<Item*> items = GetItems();
  std::erase_if(items, [](const Item* item) { return !item->IsPlain(); });
  return items;
}

std::vector<Item*> Board::GetAllExtaItems() const {
  std::vector<Item*> items = GetItems();
  std::erase_if(items, [](const Item* item) { return item->currentType == ItemsTypes::NONE; });
  return items;
}

// With `onlyNone` the filter below strikes out nothing more, since a plain piece is already none
// of these. Without it, rockets, bombs and planes remain in the draw.
Item* Board::GetRandomItem(bool onlyNone) const {
  std::vector<Item*> items = onlyNone ? GetPlainItems() : GetItems();
  std::erase_if(items, [](const Item* item) {
    return item->destroying || item->IsIngredient() || item->currentType == ItemsTypes::RAINBOW;
  });
  return items.empty() ? nullptr : Random::Pick(items);
}

std::vector<Item*> Board::AllPieces() const {
  std::vector<Item*> all;
  all.reserve(pieces_.size());
  for (const Ref<Item>& piece : pieces_) {
    if (piece && !piece->Object().IsDestroyed()) all.push_back(piece.Get());
  }
  return all;
}

// Each cell is written at its square's own `pos`, so that must agree with its place in the grid. A
// cell without a piece keeps the default `piece`.
BoardState Board::State() const {
  BoardState state(squaresArray);
  for (const Ref<Square>& square : squaresArray) {
    CellState& cell = state[square->pos];
    cell.type = square->type;
    cell.isPlaneTargeted = square->isPlaneTargeted;
    if (const Item* item = square->item.Get()) {
      cell.piece = {item->COLOR, item->currentType, item->falling, item->destroying};
    }
  }
  return state;
}

// Drops the empty references first, so that they do not pile up over a long level.
void Board::AddPiece(Item& piece) {
  std::erase(pieces_, Ref<Item>());
  pieces_.emplace_back(piece);
}

void Board::CheckItemsPositions() const {
  for (Item* item : GetItems()) item->Object().position = item->square->Object().position;
}

}  // namespace lunora::match3
