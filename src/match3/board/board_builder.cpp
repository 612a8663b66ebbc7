/*
 * Turns the level file into squares under the `GameField` object, which then rises into view as a
 * whole. Real cells and inner holes go into `squaresArray`, while the ring of holes around the
 * grid exists only in the scene. The first cell sits at the field's origin, so `RestOf` gives both
 * the field's final place and the corner from which `BoardBounds` measures.
 */
#include "match3/board/board_builder.h"

#include "engine/resources/resources.h"
#include "engine/scene/templates.h"
#include "match3/board/board_templates.h"
#include "match3/board/square.h"
#include "match3/border/border_handling.h"
#include "match3/hud/game_field_anim.h"
#include "match3/level/level_manager.h"

namespace lunora::match3 {
namespace {

/// The first cell rests one unit from the middle for every this many cells of a side.
constexpr float kCellsPerUnit = 2.75f;
/// Makes room for the exit arrows.
constexpr float kIngredientLift = 0.3f;
const Vec2 kArrowOffset{0, -0.8f};
/// How far below the last row's middle the exit arrows reach.
constexpr float kArrowReach = 0.9f;
/// Beyond the outer cells.
constexpr float kFrameWidth = 0.25f;

// Rows count downwards while y points up, hence the minus: `{2, 3}` lands two widths to the right
// of the field's origin and three heights below it.
Square& PlaceSquare(const LevelManager& level, GridPos pos) {
  Square& square = *Instantiate<Square>(BoardTemplates::kSquare, *level.GameField);
  square.pos = pos;
  square.Object().position = Vec2(pos.col, -pos.row) * Vec2(level.squareWidth, level.squareHeight);
  return square;
}

/// Makes `square` a hole, which carries the frame of the real cells around it.
void SetBackGround(Square& square, const Grid<SquareBlocks>& cells) {
  square.type = SquareTypes::NONE;
  square.itemBg->SetEnabled(false);
  std::vector<Offset> offsets;
  // `x` is a column step and `y` a row step, so a positive `y` means below. The middle never adds
  // itself, as `square` is either a hole in the file or outside the grid. The file is asked, not
  // `squaresArray`, because neighbours further on have not been built yet.
  for (int x = -1; x <= 1; ++x) {
    for (int y = -1; y <= 1; ++y) {
      const GridPos pos = square.pos + GridPos{x, y};
      if (cells.Contains(pos) && cells[pos].block != SquareTypes::NONE) offsets.push_back({x, y});
    }
  }
  square.Object().Add<BorderHandling>().Setup(offsets);
}

Square& CreateSquare(const LevelManager& level, GridPos pos) {
  Square& square = PlaceSquare(level, pos);
  const SquareBlocks& cell = level.levelSquaresFile[pos];
  if (cell.block == SquareTypes::NONE) {
    SetBackGround(square, level.levelSquaresFile);
    return square;
  }
  // Makes a checkerboard: `{2, 4}` adds up to 6 and is light, `{2, 3}` to 5 and is dark.
  const bool light = (pos.col + pos.row) % 2 == 0;
  square.itemBg->sprite = Resources::LoadSprite(light ? "Board/cell_light" : "Board/cell_dark");
  // A cell with two layers gets both, the single block first and the double one after it. The
  // obstacle is added last.
  if (cell.Layers() > 0) square.AddLayer(SquareTypes::BLOCK);
  if (cell.Layers() > 1) square.AddLayer(SquareTypes::DOUBLEBLOCK);
  if (cell.Obstacle() != SquareTypes::NONE) square.AddLayer(cell.Obstacle());
  return square;
}

// Goes one step beyond the grid on every side, so 9 by 9 cells get a ring of 40 holes. They are
// not stored in the board, and `GetSquare` returns null there.
void CreateFrameRing(const LevelManager& level) {
  const Grid<SquareBlocks>& cells = level.levelSquaresFile;
  for (int row = -1; row <= cells.maxRows; ++row) {
    for (int col = -1; col <= cells.maxCols; ++col) {
      if (!cells.Contains({col, row})) SetBackGround(PlaceSquare(level, {col, row}), cells);
    }
  }
}

bool HasExitArrows(const LevelManager& level) {
  const auto isIngredient = [](Ingredients kind) {
    return kind == Ingredients::Ingredient1 || kind == Ingredients::Ingredient2;
  };
  return level.HasGoal(Target::INGREDIENT) && std::ranges::any_of(level.ingrTarget, isIngredient);
}

/// Where the first cell comes to rest.
Vec2 RestOf(const LevelManager& level) {
  const GridSize& size = level.levelSquaresFile;
  // For 9 by 9 cells this is about (-3.27, 3.27), and an ingredient goal lifts y to about 3.57.
  Vec2 rest = Vec2(-size.maxCols, size.maxRows) / kCellsPerUnit;
  if (level.HasGoal(Target::INGREDIENT)) rest.y += kIngredientLift;
  return rest;
}

// Reads the built squares, so it has to run after the cells are in `squaresArray`. Each arrow is a
// child of a last-row cell and moves along with the field.
void CreateExitArrows(const LevelManager& level) {
  if (!HasExitArrows(level)) return;
  const Grid<Ref<Square>>& squares = level.board.squaresArray;
  for (int col = 0; col < squares.maxCols; ++col) {
    GameObject& cell = squares[{col, squares.maxRows - 1}]->Object();
    Instantiate(BoardTemplates::kExitArrow, cell)->position = kArrowOffset;
  }
}

void AnimateField(GameObject& field, Vec2 rest) {
  Animator& animator = field.GetOrAdd<Animator>();
  // The field starts 9.55 below its rest, overshoots by 0.2 and settles by 0.75. The event at 1
  // comes after that and needs a `GameFieldAnim` on the field.
  animator.Define("appear")
      .Animate(field, Property::Y,
               {{0, rest.y - 9.55f}, {0.5833333f, rest.y + 0.2f}, {0.75f, rest.y + 0.02f}})
      .At(1, [&field] { field.Get<GameFieldAnim>()->EndAnimGamField(); });
  field.position.x = rest.x;
  animator.Play("appear");
}

}  // namespace

void GenerateLevel(LevelManager& level) {
  const GridSize size = level.levelSquaresFile;
  level.board.squaresArray = Grid<Ref<Square>>(size);
  for (const GridPos pos : size.RowByRow()) {
    level.board.squaresArray[pos] = CreateSquare(level, pos);
  }
  CreateFrameRing(level);

  CreateExitArrows(level);
  AnimateField(*level.GameField, RestOf(level));
}

// Works from `RestOf` and not from the field's current position, so the result is the same while
// the board is still rising.
Rect BoardBounds(const LevelManager& level) {
  const GridSize& size = level.levelSquaresFile;
  const Vec2 pitch(level.squareWidth, level.squareHeight);
  const Vec2 first = RestOf(level);
  const Vec2 last = first + Vec2(size.maxCols - 1, 1 - size.maxRows) * pitch;
  const Vec2 margin = pitch / 2.f + kFrameWidth;
  Rect bounds{Vec2(first.x, last.y) - margin, Vec2(last.x, first.y) + margin};
  // With cells 0.8 high the margin reaches 0.65 below the last row's middle, so the arrows at 0.9
  // push the edge further down.
  if (HasExitArrows(level)) bounds.min.y = std::min(bounds.min.y, last.y - kArrowReach);
  return bounds;
}

}  // namespace lunora::match3
