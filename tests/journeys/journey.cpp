/*
 * Starts the game on first need, feeds it scripts line by line and prepares the files it reads.
 * Its data and overlay folders lie in the journey's temporary folder, so a test can write to them
 * before the game runs.
 */
#include "journeys/journey.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "engine/core/guard.h"
#include "engine/resources/resources.h"

namespace lunora::playtest {
namespace {

void WriteFile(const std::filesystem::path& file, std::string_view content) {
  create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

}  // namespace

Journey::Journey() {
  options.data = folder_.Path() / "data";
  options.overlay = folder_.Path() / "overlay";
}

void Journey::TearDown() {
  // Without a running game there is nothing to ask, so a test that ends by stopping the game
  // passes without the two checks below.
  if (faultsExpected || !driver_ || !driver_->IsRunning()) return;
  EXPECT_EQ(ErrorCount(), 0);
  EXPECT_THAT(Resources::Missing(), testing::IsEmpty());
}

Driver& Journey::Player() {
  return driver_ ? *driver_ : driver_.emplace(options);
}

// A line without an answer leaves the last one as it was. A refused line throws with its own text
// and the error, so the lines after it never run.
Json Journey::Run(std::string_view script) {
  Json last;
  std::istringstream lines{std::string(script)};
  for (std::string line; std::getline(lines, line);) {
    const Json answer = Execute(Player(), line);
    if (answer.is_null()) continue;
    if (!answer["ok"])
      throw std::runtime_error(fmt::format("{}: {}", line, answer["error"].get<std::string>()));
    last = answer;
  }
  return last;
}

Json Journey::State(const std::string& pointer) {
  return Run("state").at(Json::json_pointer(pointer));
}

void Journey::Overlay(const std::filesystem::path& path, std::string_view content) const {
  WriteFile(options.overlay / path, content);
}

void Journey::OverlayOpenLevel(int level, const std::string& limit, int hearts) const {
  std::string file = fmt::format("MODE\nSIZE 6/6\nLIMIT {}\nCOLOR LIMIT 4", limit);
  for (int row = 0; row < 6; ++row) file += "\n11 11 11 11 11 11";
  Overlay(fmt::format("LevelSetting/Levels/{}.txt", level), file);
  const Json goal{{"type", "COLLECT"}, {"icon", "heart"}, {"color", 0}, {"targetCount", hearts}};
  Overlay(fmt::format("LevelSetting/LevelDefinitions/Level{}.json", level),
          Json{{"targets", {goal}}}.dump());
}

void Journey::WriteData(const std::filesystem::path& path, std::string_view content) const {
  WriteFile(options.data / path, content);
}

}  // namespace lunora::playtest
