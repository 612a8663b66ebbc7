#pragma once

#include "match3/rules/board_state.h"

namespace lunora::match3 {

/// What follows when a piece has been dragged into its neighbour's cell.
struct SwapVerdict {
  enum class Outcome {
    SlideBack,
    /// A run, a rainbow with a partner, or two specials.
    Valid,
    /// No run, but a 2 x 2 square.
    Square,
    /// No match at all, but that piece is a special and goes off in its new cell.
    FireDragged,
    FirePartner,
  };

  Outcome outcome = Outcome::SlideBack;
  /// Whether the partner made the better match, and so counts as the dragged piece from now on.
  bool partnerLeads = false;
  /// The special that each piece's run of four or five earns. The grouping has the last word.
  ItemsTypes draggedLeaves = ItemsTypes::NONE;
  ItemsTypes partnerLeaves = ItemsTypes::NONE;
};

/// Whether swapping pieces of these kinds sets off a combination.
bool FireTogether(ItemsTypes a, ItemsTypes b);

/// Judges dragging the piece at `from` to `to`. Both cells hold a piece, not yet exchanged.
SwapVerdict JudgeSwap(BoardState board, GridPos from, GridPos to);

}  // namespace lunora::match3
