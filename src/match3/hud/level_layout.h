#pragma once

#include <string_view>

#include "engine/math/rect.h"

namespace lunora::match3 {

class LevelManager;

/// The width of a column beside the board, where nothing shrinks it.
inline constexpr float kColumnWidth = 290;
/// The name of the boosters' column.
inline constexpr std::string_view kBoosterColumn = "InGameBoosts";
/// The heights of the rows above and below the board, where nothing enlarges them.
inline constexpr float kGoalRowHeight = 370;
inline constexpr float kBoosterRowHeight = 180;

/// Where the board, and the two columns that flank it, go on a screen of one shape.
///
/// Beside a board that leaves them room, the goals stand to its left and the boosters to its right.
/// On a screen too narrow for that, as a phone held upright, the goals become a row above the board
/// and the boosters a row below it, and the board is fitted between them.
struct LevelLayout {
  /// The goals above the board and the boosters below it.
  bool stacked = false;
  /// The main camera's half height, and its centre, in world units.
  float cameraSize = 0;
  Vec2 camera{0};
  /// The scale of the columns or rows, and their centres on the canvas: the goals' first.
  float scale = 1;
  Vec2 goals{0};
  Vec2 boosters{0};
};

/// Lays out a level on a canvas of `canvas` units, for a board that covers `board` of the world,
/// and that a camera of `besideSize` at the world's origin shows whole with the columns beside it,
/// where there is room for them.
LevelLayout LayOutLevel(Vec2 canvas, const Rect& board, float besideSize);

/// The part of the world that the board of `level` is laid out for: all that it covers, and at
/// least the usual number of cells on each side about the origin, so that the columns and rows
/// stay put from level to level.
Rect LaidOutBoard(const LevelManager& level);

}  // namespace lunora::match3
