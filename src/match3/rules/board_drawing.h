#pragma once

#include <string>
#include <vector>

#include "match3/rules/board_state.h"

namespace lunora::match3 {

/// A board as text, one string a row and one character a cell:
///
///     a-f  plain piece     - |  stripes       i  ingredient     S  solid obstacle
///     A-F  caged piece     o    paint bomb    .  empty cell     T  spreading obstacle
///     >    plane           *    rainbow       #  hole           U  undestroyable obstacle
///
/// Block layers do not show.
using BoardDrawing = std::vector<std::string>;

BoardDrawing DrawBoard(const BoardState& board);

/// The board that `drawing` shows. Its rows must be of one length.
BoardState ReadDrawing(const BoardDrawing& drawing);

}  // namespace lunora::match3
