#pragma once

#include "match3/board/item.h"

/// What each booster does to the board. Each starts a turn that costs no move.
namespace lunora::match3 {

/// Destroys `piece` alone.
void SwingHammer(const Item& piece);
/// Clears the row of `piece`.
void RollCart(Item& piece);
/// Clears the column of `piece`.
void PullWithMagnet(Item& piece);
/// Reshuffles the board.
void WaveWand();

}  // namespace lunora::match3
