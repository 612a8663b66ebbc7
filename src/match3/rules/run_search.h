#pragma once

#include <vector>

#include "match3/rules/board_state.h"

/// The quick tests for a match: runs through one cell, and whether a board has any. Pieces that
/// are being destroyed do not count.
namespace lunora::match3 {

enum class FindSeparating { NONE, HORIZONTAL, VERTICAL };

inline constexpr int kShortestRun = 3;

/// The run of at least `matches` pieces through `pos`, which is listed first. With `NONE`, a run
/// down wins over a run across.
GridPositions FindMatchesAround(const BoardState& board, GridPos pos, FindSeparating separating,
                                int matches);

/// The 2 x 2 square of one colour that `pos` is a corner of; empty when there is none.
GridPositions FindSquareAround(const BoardState& board, GridPos pos);

std::vector<GridPositions> GetMatches(const BoardState& board,
                                      FindSeparating separating = FindSeparating::NONE,
                                      int matches = kShortestRun);
std::vector<GridPositions> GetSquareMatches(const BoardState& board);

/// Whether the piece at `pos` is part of a run or a square.
bool IsMatched(const BoardState& board, GridPos pos);
bool HasMatch(const BoardState& board);

}  // namespace lunora::match3
