/*
 * Finds and parses the two files of a level, its layout and its goals. Both loaders choose the
 * file by `FileNumber`, so past the shipped levels the two halves still come from the same
 * repeated level.
 */
#include "match3/level/level_source.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "foundation/frame/game_paths.h"

namespace lunora::match3 {
namespace {

std::string LevelPath(int level) {
  return fmt::format(GamePaths::PATH_LOAD_LEVEL, level) + ".txt";
}

std::string GoalsPath(int level) {
  return fmt::format(GamePaths::PATH_LOAD_TARGET_LEVEL, level) + ".json";
}

bool IsShipped(int level) {
  // Either file is enough, so a level that lacks one half is not quietly replaced by a repeated
  // one.
  return Resources::Locate(LevelPath(level)) || Resources::Locate(GoalsPath(level));
}

int FileNumber(int level) {
  // Zero and negative numbers are read as level 1.
  level = std::max(level, 1);
  return IsShipped(level) ? level : RepeatedLevel(level, CountLevels());
}

}  // namespace

int CountLevels() {
  // Counts up to the first gap: with levels 1, 2 and 4 it gives 2.
  int count = 0;
  while (IsShipped(count + 1)) ++count;
  return count;
}

LevelFile LoadDataFromLocal(int level) {
  const std::string path = LevelPath(FileNumber(level));
  LevelFile file;
  // A missing file is parsed as empty text, and after an error `file` keeps what was filled in
  // before it.
  if (const auto error = ProcessGameDataFromString(Resources::Text(path).value_or(""), file)) {
    Log::Error("{}:{}: {}", path, error->line, error->reason);
  }
  return file;
}

std::optional<TargetLevel> LoadTargetLevel(int level) {
  const std::string path = GoalsPath(FileNumber(level));
  const auto text = Resources::Text(path);
  if (!text) return std::nullopt;
  auto goals = ReadTargetLevel(*text);
  if (!goals) Log::Error("{}: not a list of goals", path);
  return goals;
}

}  // namespace lunora::match3
