#pragma once

#include "engine/math/vec.h"

namespace lunora::match3 {

class LevelManager;

/// The width of a column beside the board, where nothing shrinks it.
inline constexpr float kColumnWidth = 290;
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
  /// The main camera's half height, and the height of its centre, in world units.
  float cameraSize = 0;
  float cameraY = 0;
  /// The scale of the columns or rows, and their centres on the canvas: the goals' first.
  float scale = 1;
  Vec2 goals{0};
  Vec2 boosters{0};
};

/// Lays out a level on a canvas of `canvas` units, for a board of `board` world units, frame and
/// all, that a camera of `besideSize` shows whole with the columns beside it, where there is room.
LevelLayout LayOutLevel(Vec2 canvas, Vec2 board, float besideSize);

/// The world size of the board that `level` lays out for: its frame and at least the usual number
/// of cells on each side, so that the columns stay put from level to level.
Vec2 LaidOutBoard(const LevelManager& level);

}  // namespace lunora::match3
