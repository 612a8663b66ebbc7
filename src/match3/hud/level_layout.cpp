#include "match3/hud/level_layout.h"

#include <algorithm>

#include "match3/board/board_builder.h"
#include "match3/level/level_manager.h"

namespace lunora::match3 {
namespace {

constexpr float kUsualCells = 9;
constexpr float kFrameWidth = 0.25f;

/// The least room kept clear between a column and the board, and between either and the screen's
/// edge.
constexpr float kClearance = 40;
constexpr float kFarthestFromBoard = 300;
/// Smaller than this, the columns would be hard to read and to touch, and so become rows.
constexpr float kSmallestColumnScale = 0.7f;

/// The room kept above and below each row.
constexpr float kRowMargin = 30;
/// On a tall screen the rows grow into the room that the board leaves, up to this.
constexpr float kLargestRowScale = 1.5f;

LevelLayout Beside(Vec2 canvas, const Rect& board, float besideSize) {
  // However tall the board, it shows whole.
  const float cameraSize = std::max({besideSize, -board.min.y, board.max.y});
  const Vec2 half = canvas / 2.f;
  const float edge = std::max(-board.min.x, board.max.x);
  const float inner = edge * half.y / cameraSize;
  const float room = half.x - inner;
  // On a squarish screen the board leaves little room, so the columns shrink into it rather than
  // touch the edge or the board.
  const float x = inner + std::min(room / 2, kFarthestFromBoard);
  return {.stacked = false,
          .cameraSize = cameraSize,
          .scale = std::min(1.f, room / (kColumnWidth + 2 * kClearance)),
          .goals = {-x, 0},
          .boosters = {x, 0}};
}

LevelLayout Stacked(Vec2 canvas, const Rect& bounds) {
  const Vec2 board = bounds.Size();
  const float acrossWidth = (canvas.x - 2 * kClearance) / board.x;
  const float rowsHeight = kGoalRowHeight + kBoosterRowHeight + 4 * kRowMargin;
  const float scale =
      std::clamp((canvas.y - acrossWidth * board.y) / rowsHeight, 1.f, kLargestRowScale);
  const float top = scale * (kGoalRowHeight + 2 * kRowMargin);
  const float bottom = scale * (kBoosterRowHeight + 2 * kRowMargin);
  // Canvas units to a world unit. However short the screen, the board keeps some size.
  const float units = std::max(std::min(acrossWidth, (canvas.y - top - bottom) / board.y), 1.f);
  // What the three leave is shared out evenly among the gaps, the screen's edges among them.
  const float spare = std::max(canvas.y - top - bottom - units * board.y, 0.f) / 4;
  const float boardCentre = (bottom - top) / 2;
  return {.stacked = true,
          .cameraSize = canvas.y / 2 / units,
          .camera = bounds.Centre() - Vec2(0, boardCentre / units),
          .scale = scale,
          .goals = {0, canvas.y / 2 - spare - top / 2},
          .boosters = {0, -canvas.y / 2 + spare + bottom / 2}};
}

}  // namespace

LevelLayout LayOutLevel(Vec2 canvas, const Rect& board, float besideSize) {
  const LevelLayout beside = Beside(canvas, board, besideSize);
  return beside.scale < kSmallestColumnScale ? Stacked(canvas, board) : beside;
}

Rect LaidOutBoard(const LevelManager& level) {
  const Vec2 usual = kUsualCells * Vec2(level.squareWidth, level.squareHeight) + 2 * kFrameWidth;
  return BoardBounds(level).Union(Rect::Around(Vec2(0), usual));
}

}  // namespace lunora::match3
