/*
 * Plays one prepared move on a level written for the purpose, in five rounds, and keeps the worst
 * of each figure. A round loads the level, waits for the board, times the hint search, then sets
 * up two specials and swaps them under a FrameMeter.
 */
#include "playtest/bench/board_bench.h"

#include <fstream>

#include "match3/turn/ai.h"
#include "playtest/bench/frame_meter.h"
#include "playtest/bot/board_hands.h"
#include "playtest/routes.h"

namespace lunora::playtest {
namespace {

// The file names in WriteLevel carry this number too, so they change together.
constexpr int kLevel = 2;
constexpr int kRounds = 5;

void WriteLevel(const std::filesystem::path& folder) {
  create_directories(folder / "Levels");
  create_directories(folder / "LevelDefinitions");
  // The targets of 999 lie far above the board's 81 cells, so that a round's single move does not
  // win the level and cut the cascade short.
  std::ofstream(folder / "Levels/2.txt") << "MODE\nSIZE 9/9\nCOLOR LIMIT 5\n";
  std::ofstream(folder / "LevelDefinitions/Level2.json") << R"({"targets": [
      {"type": "COLLECT", "icon": "heart", "color": 0, "targetCount": 999},
      {"type": "COLLECT", "icon": "cube", "color": 1, "targetCount": 999}]})";
}

}  // namespace

Json MeasureBoard(Options options) {
  // Declared before the driver, so that the folder is removed only after the driver is gone.
  const TemporaryFolder overlay;
  WriteLevel(overlay.Path() / "LevelSetting");
  options.overlay = overlay.Path();
  Driver driver(options);
  GoHome(driver);

  double frameMs = 0;
  double hintMs = 0;
  double loadMs = 0;
  size_t drawCalls = 0;
  for (int round = 0; round < kRounds; ++round) {
    loadMs = std::max(loadMs, CpuMs([&] { LoadLevel(driver, kLevel); }));
    AwaitBoard(driver);
    hintMs = std::max(hintMs, CpuMs([] { match3::AI::Instance()->LookUpCombination(); }));
    // The two stars stand in columns 3 and 4 of row 0, the cells that the move below swaps.
    ArrangePieces(driver, {"...**"});

    // Made after the pieces are arranged, so that their appearing is not measured. Each round has
    // its own meter, and the result is the largest of five percentiles, not one over all frames.
    const FrameMeter meter(driver);
    MakeMove(driver, {{3, 0}, {4, 0}});
    AwaitBoard(driver);
    frameMs = std::max(frameMs, meter.MsP99());
    drawCalls = std::max(drawCalls, meter.DrawCallsMax());
  }
  return {{"cascadeFrameMsP99", frameMs},
          {"drawCallsMax", drawCalls},
          {"hintSearchMs", hintMs},
          {"sceneLoadMsMax", loadMs}};
}

}  // namespace lunora::playtest
