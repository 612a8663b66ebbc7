/*
 * Turns a drawn board into a real level and plays moves on it. The drawing is written out as level
 * files, which the game then loads; `Arrange` goes on to place the drawn pieces and hooks into
 * each frame to keep the others colourless and to record what is destroyed.
 */
#include "journeys/board/board_journey.h"

#include <fmt/format.h>

#include "match3/turn/turn_loop.h"

namespace lunora::playtest {

using namespace match3;

void BoardJourney::StartLevel(const BoardDrawing& drawing, const LevelPlan& plan) {
  const BoardState cells = ReadDrawing(drawing);
  std::string file = fmt::format("MODE\nSIZE {}/{}\nLIMIT {}\nCOLOR LIMIT {}", cells.maxCols,
                                 cells.maxRows, plan.limit, plan.colors);
  for (const GridPos pos : cells.RowByRow()) {
    const SquareTypes type = cells[pos].type;
    // A cell listed in `blocks` zero, one or two times becomes '1', '2' or '5'; there is no digit
    // for a third.
    const char block =
        type == SquareTypes::NONE ? '0' : "125"[std::ranges::count(plan.blocks, pos)];
    file += fmt::format("{}{}{}", pos.col == 0 ? '\n' : ' ', block, static_cast<int>(type));
  }
  Overlay("LevelSetting/Levels/2.txt", file);
  Overlay("LevelSetting/LevelDefinitions/Level2.json", R"({"targets": [)" + plan.goals + "]}");

  // The hook of an earlier `Arrange` would otherwise take the colour from the new level's pieces.
  Player().afterFrame = {};
  if (!std::exchange(loggedIn_, true)) GoHome();
  LoadLevel(Player(), kLevel);
  AwaitBoard(Player());
}

void BoardJourney::Arrange(const BoardDrawing& drawing, const LevelPlan& plan) {
  StartLevel(drawing, plan);
  ArrangePieces(Player(), drawing);
  std::vector<Ref<Item>> drawn;
  for (Item* item : Level().board.GetItems()) {
    if (drawing[item->square->pos.row][item->square->pos.col] != '.') drawn.emplace_back(item);
    if (GameObject* timeBonus = item->Object().FindChild("5sec")) timeBonus->Destroy();
  }
  struck.assign(drawing.size(), std::string(drawing[0].size(), '.'));
  Player().Heard().clips.clear();
  Player().afterFrame = [this, drawn, level = LevelManager::Instance()] {
    if (!level || !level->IsPlaying()) return;
    for (Item* item : level->board.AllPieces()) {
      if (item->IsPlain() && std::ranges::count(drawn, Ref(item)) == 0) item->COLOR = kNoColor;
      if (item->destroying) struck[item->square->pos.row][item->square->pos.col] = 'x';
    }
  };
  // One frame runs the hook, so the undrawn pieces lose their colour before the first move.
  Player().Frame();
}

void BoardJourney::Play(BotMove move) {
  MakeMove(Player(), move);
  ASSERT_TRUE(Player().RunUntil([] { return Level().turn->IsSettled(); }));
}

int BoardJourney::TimesHeard(std::string_view clip) {
  return static_cast<int>(std::ranges::count(Player().Heard().clips, clip));
}

}  // namespace lunora::playtest
