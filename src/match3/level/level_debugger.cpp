/*
 * Turns key presses into changes to a running level, and keeps a text copy of the board's colours
 * that can be read back. `SaveMap` and `LoadMap` walk `squaresArray` in the same order, and a
 * number's place in the text is all that ties it to a square. Both work on whatever board they are
 * given, while `HandleKeys` decides when the board is calm enough for them.
 */
#include "match3/level/level_debugger.h"

#include <sstream>

#include "engine/core/log.h"
#include "engine/device/storage.h"
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "match3/board/item.h"
#include "match3/level/level_manager.h"
#include "match3/turn/board_filler.h"
#include "match3/turn/turn_loop.h"

namespace lunora::match3::LevelDebugger {
namespace {

constexpr char kMapName[] = "levelstate.txt.txt";
constexpr std::size_t kMapEntries = 99;

std::filesystem::path SavedMap() {
  return Service<Storage>().DataFolder() / "PebbleGrove/Resources" / kMapName;
}

}  // namespace

void HandleKeys(LevelManager& level) {
  if (!level.IsPlaying()) return;
  // Touches only the limit, so it works while pieces are still moving. The keys below act on the
  // board or end the level, and wait for it to settle.
  if (Input::KeyDown("L")) level.Limit = 1;
  if (!level.turn->IsSettled()) return;
  if (Input::KeyDown("Space")) level.filler->NoMatches();
  if (Input::KeyDown("W")) level.SetGameStatus(GameState::PreWinAnimations);
  if (Input::KeyDown("F2")) SaveMap(level.board);
  if (Input::KeyDown("F3")) LoadMap(level.board);
}

void SaveMap(const Board& board) {
  Log::Info("Saving items...");
  std::vector<int> colors;
  for (const Ref<Square>& square : board.squaresArray) {
    // An empty square still writes a 0, so that the numbers after it keep their places.
    colors.push_back(square->item ? square->item->COLOR : 0);
  }
  // Only ever pads: 81 squares get 18 zeros behind them, and a board of more than 99 is written
  // whole.
  colors.resize(std::max(colors.size(), kMapEntries));
  Service<Storage>().Write(SavedMap(), fmt::format("{} ", fmt::join(colors, " ")));
}

void LoadMap(const Board& board) {
  Log::Info("load items...");
  auto text = Service<Storage>().Read(SavedMap());
  // Without a saved map the one among the resources is used. With neither, the text is empty, the
  // first read below fails and the board stays as it is.
  if (!text) text = Resources::Text(kMapName);
  std::istringstream colors(text.value_or(""));
  for (const Ref<Square>& square : board.squaresArray) {
    int color = kNoColor;
    if (!(colors >> color)) return;
    // The number has been read by now, so a square that is passed over here uses up its own entry
    // and the rest stay in step.
    if (IsPlainColor(color) && square->item && square->item->IsPlain()) {
      square->item->SetColor(color);
    }
  }
}

}  // namespace lunora::match3::LevelDebugger
