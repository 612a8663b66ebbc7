#pragma once

#include <vector>

#include "match3/board/board.h"

/// Which cells the pieces fall into. These only change which cell has which piece; the pieces
/// follow when they start falling.
namespace lunora::match3 {

/// Lets every piece drop as far as it can go straight down, through holes too.
void FallStraight(const Board& board);

/// Lets every piece drop one cell, or else slide past what is under it. Tells whether any slid.
bool FallOrSlide(const Board& board);

/// Gives a new piece to every cell that lacks one. `falling` ones cannot pass an obstacle.
std::vector<Ref<Item>> GenerateNewItems(const Board& board, bool falling);

}  // namespace lunora::match3
