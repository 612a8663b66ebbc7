/*
 * Reads the text of a level line by line and judges whether the result can be played. Each line
 * that is not blank is first tried as a keyword line and otherwise taken as the next row of cells.
 * The helpers report bad input by throwing, and the reading loop turns that into a line number and
 * a reason. Reading checks the form of the lines; goals, cells, limit and colours are checked
 * separately afterwards.
 */
#include "match3/rules/level_file.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

#include "match3/rules/board_state.h"

namespace lunora::match3 {
namespace {

constexpr int kMinColors = 2;

// The reading loop catches only this type, so other exceptions pass through to the caller.
struct BadLine : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  // In a text of blanks alone the search gives `npos`, so `min` removes everything; below, `npos`
  // + 1 wraps to 0 and the result is empty. Counting '\r' as a blank lets lines with Windows
  // endings pass.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

/// Takes what comes before the next `separator` off `text`.
std::string_view TakeUntil(char separator, std::string_view& text) {
  // Without a separator the whole text is the piece, and the `min` below keeps the removal within
  // the text.
  const std::string_view piece = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(piece.size() + 1, text.size()));
  return piece;
}

// Empty pieces are dropped, so "3//5" gives 3 and 5, and cells may be set apart by several spaces.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (text = Trim(text); !text.empty();) {
    if (const auto piece = TakeUntil(separator, text); !piece.empty()) pieces.push_back(piece);
  }
  return pieces;
}

int ReadNumber(std::string_view text) {
  text = Trim(text);
  // `from_chars` does not accept a leading plus sign.
  if (text.starts_with('+')) text.remove_prefix(1);
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up: "12a" stops early, while an empty text or a number too large
  // for an int sets the error.
  if (error != std::errc{} || end != text.data() + text.size()) {
    throw BadLine(fmt::format("\"{}\" is not a number", text));
  }
  return number;
}

std::vector<int> ReadValues(std::string_view text, std::size_t atLeast) {
  std::vector<int> values;
  for (const auto piece : Split(text, '/')) values.push_back(ReadNumber(piece));
  // Only too few values are an error here; callers that read a fixed number ignore the rest.
  if (values.size() < atLeast) throw BadLine(fmt::format("{} values are needed", atLeast));
  return values;
}

template <class T>
void ReadPair(std::string_view text, std::array<T, 2>& pair) {
  const std::vector<int> values = ReadValues(text, 0);
  // This has to come before the copy, which would otherwise write past the pair. With fewer
  // values, the remaining elements keep what they had.
  if (values.size() > pair.size()) throw BadLine("more than two values");
  std::ranges::transform(values, pair.begin(), [](int value) { return static_cast<T>(value); });
}

void ReadSize(std::string_view text, LevelFile& level) {
  const std::vector<int> size = ReadValues(text, 2);
  if (std::min(size[0], size[1]) < 1 || std::max(size[0], size[1]) > kMaxBoardSide) {
    throw BadLine(fmt::format("a side must have 1 to {} cells", kMaxBoardSide));
  }
  // Columns come first, then rows. The new grid replaces the old one, so SIZE must come before the
  // rows of cells; until then the default grid is 0 x 0 and refuses every cell.
  level.levelSquaresFile = Grid<SquareBlocks>({size[0], size[1]});
}

void ReadBoardRow(std::string_view line, int row, Grid<SquareBlocks>& cells) {
  GridPos pos{0, row};
  for (const std::string_view token : Split(line, ' ')) {
    // Catches both a row that is too long and one row too many. A short row is accepted, and its
    // remaining cells keep their defaults.
    if (!cells.Contains(pos)) throw BadLine("a cell lies outside the board's SIZE");
    if (token.size() < 2) throw BadLine("a cell needs two digits");
    // The first digit is the block, the second the obstacle: "12" gives block 1 and obstacle 2.
    cells[pos] = {static_cast<SquareTypes>(ReadNumber(token.substr(0, 1))),
                  static_cast<SquareTypes>(ReadNumber(token.substr(1, 1)))};
    ++pos.col;
  }
}

/// False when `line` begins with no keyword.
bool ReadKeywordLine(std::string_view line, LevelFile& level) {
  // On a match the keyword is cut off `line`, which leaves the values for the branch. No keyword
  // here is the start of another, so the branches may stand in any order, but a new one must keep
  // to that. A keyword counts only from the first character of the line.
  const auto take = [&line](std::string_view keyword) {
    const bool found = line.starts_with(keyword);
    if (found) line.remove_prefix(keyword.size());
    return found;
  };
  if (take("MODE")) {
    level.hasGoals = true;
  } else if (take("SIZE ")) {
    ReadSize(line, level);
  } else if (take("LIMIT")) {
    const std::vector<int> limit = ReadValues(line, 2);
    // Any first value but 0 means time: "LIMIT 1/60" gives 60 seconds.
    level.limitType = limit[0] == 0 ? LIMIT::MOVES : LIMIT::TIME;
    level.Limit = limit[1];
  } else if (take("COLOR LIMIT ")) {
    level.colorLimit = ReadNumber(line);
  } else if (take("STARS")) {
    const std::vector<int> stars = ReadValues(line, 3);
    level.star1 = stars[0];
    level.star2 = stars[1];
    level.star3 = stars[2];
  } else if (take("INGREDIENTS COUNT ")) {
    ReadPair(line, level.ingrCountTarget);
  } else if (take("COLLECT INGREDIENTS ")) {
    ReadPair(line, level.ingrTarget);
  } else if (take("COLLECT COUNT ")) {
    ReadPair(line, level.itemCountTarget);
  } else if (take("COLLECT ITEMS ")) {
    ReadPair(line, level.collectItems);
  } else {
    return false;
  }
  return true;
}

}  // namespace

int SquareBlocks::Layers() const {
  return block == SquareTypes::DOUBLEBLOCK ? 2 : block == SquareTypes::BLOCK ? 1 : 0;
}

SquareTypes SquareBlocks::Obstacle() const {
  // An obstacle counts only on an empty cell or on one with block layers; on a hole or another
  // type the second digit has no effect.
  const bool takesObstacle = block == SquareTypes::EMPTY || Layers() > 0;
  const bool isObstacle = obstacle == SquareTypes::WIREBLOCK || IsObstacle(obstacle);
  return takesObstacle && isObstacle ? obstacle : SquareTypes::NONE;
}

// Fields that the text does not mention keep the value that `level` came with, so leftovers from
// an earlier level would stay.
std::optional<LevelFileError> ProcessGameDataFromString(std::string_view mapText,
                                                        LevelFile& level) {
  int boardRow = 0;
  for (int number = 1; !mapText.empty(); ++number) {
    const std::string_view line = TakeUntil('\n', mapText);
    try {
      if (Trim(line).empty() || ReadKeywordLine(line, level)) continue;
      // Only rows of cells advance `boardRow`. Blank and keyword lines may stand between them,
      // though they do count towards the reported line number.
      ReadBoardRow(line, boardRow++, level.levelSquaresFile);
    } catch (const BadLine& error) {
      return LevelFileError{number, error.what()};
    }
  }
  return std::nullopt;
}

std::optional<std::string> WhyUnplayable(const LevelFile& level) {
  const auto holdsPieces = [](const SquareBlocks& cell) {
    return cell.block != SquareTypes::NONE && !IsObstacle(cell.Obstacle());
  };
  if (!level.hasGoals) return "it has no MODE line";
  // A grid that never got its SIZE is empty and ends here too.
  if (std::ranges::none_of(level.levelSquaresFile, holdsPieces)) return "it has no cells";
  if (level.Limit < 0) return "its limit is below 0";
  // `colorLimit` starts at 0, so a file without its COLOR LIMIT line is turned down here.
  if (level.colorLimit < kMinColors || level.colorLimit > kColorCount) {
    return fmt::format("it needs {} to {} colours", kMinColors, kColorCount);
  }
  return std::nullopt;
}

int CountBlockLayers(const LevelFile& level) {
  int layers = 0;
  for (const SquareBlocks& cell : level.levelSquaresFile) layers += cell.Layers();
  return layers;
}

int RepeatedLevel(int level, int lastShipped) {
  // Without a shipped level the remainder below would divide by 0.
  if (level <= lastShipped || lastShipped < 1) return level;
  const int earlyLevels = lastShipped / 2;
  // With 10 shipped levels the first 5 are left out: 11 gives 6, 15 gives 10, and 16 gives 6
  // again.
  return earlyLevels + 1 + (level - lastShipped - 1) % (lastShipped - earlyLevels);
}

}  // namespace lunora::match3
