#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "match3/rules/grid.h"
#include "match3/rules/square_types.h"

namespace lunora::match3 {

enum class LIMIT { MOVES, TIME };
enum class Ingredients { None, Ingredient1, Ingredient2 };
enum class CollectItems { None, Item1, Item2, Item3, Item4, Item5, Item6 };

/// The longest side of a board whose pieces can still be told apart on a phone.
inline constexpr int kMaxBoardSide = 20;

/// The two digits that describe a cell in a level file.
struct SquareBlocks {
  SquareTypes block = SquareTypes::EMPTY;
  SquareTypes obstacle = SquareTypes::NONE;

  /// How many block layers the cell starts with.
  int Layers() const;
  /// The obstacle that the cell starts with, or `NONE`.
  SquareTypes Obstacle() const;
};

/// What a level file says; docs/levels.md describes the format.
struct LevelFile {
  /// Whether the file has its "MODE" line, which asks for the level's goal asset.
  bool hasGoals = false;
  /// The cells, and with them `maxCols` and `maxRows`.
  Grid<SquareBlocks> levelSquaresFile;
  LIMIT limitType = LIMIT::MOVES;
  /// Moves or seconds.
  int Limit = 30;
  int colorLimit = 0;
  int star1 = 0;
  int star2 = 0;
  int star3 = 0;
  std::array<int, 2> ingrCountTarget{};
  std::array<Ingredients, 2> ingrTarget{};
  std::array<int, 2> itemCountTarget{};
  std::array<CollectItems, 2> collectItems{};
};

struct LevelFileError {
  int line = 0;  ///< From 1.
  std::string reason;
};

/// Reads `mapText` into `level`. A bad line ends the read; what came before it stands.
std::optional<LevelFileError> ProcessGameDataFromString(std::string_view mapText, LevelFile& level);

/// Why no game can be made of `level`, if so.
std::optional<std::string> WhyUnplayable(const LevelFile& level);

int CountBlockLayers(const LevelFile& level);

/// The level whose files stand in for `level`: past `lastShipped`, the later half comes round
/// again.
int RepeatedLevel(int level, int lastShipped);

}  // namespace lunora::match3
