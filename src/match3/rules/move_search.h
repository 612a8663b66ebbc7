#pragma once

#include <optional>
#include <vector>

#include "match3/rules/combine.h"

namespace lunora::match3 {

/// A swap, with one group that it makes.
struct Move {
  /// Where the piece that completes the group stands now, and where it has to go.
  GridPos from;
  GridPos to;
  /// The group as it stands after the swap, so it lists `to`.
  Combine group;
};

/// Whether the cell holds a piece that the player can move.
bool IsMovable(const CellState& cell);

/// The groups that exchanging the pieces at `a` and `b` would make, each as the move of the piece
/// that completes it. `board` is left as it was.
std::vector<Move> TrySwap(BoardState& board, GridPos a, GridPos b);

/// The move that makes the best special, the last one found among equals. Taps and swaps that
/// only fire specials are not looked for.
std::optional<Move> FindBestMove(BoardState board);

/// Whether any colours at all, dealt to the plain pieces and the empty cells, would allow a move.
bool HasRoomForMove(BoardState board);

/// Whether a tap or a swap can set a special off.
bool CanFireSpecial(const BoardState& board);

}  // namespace lunora::match3
