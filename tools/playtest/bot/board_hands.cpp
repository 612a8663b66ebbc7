/*
 * Lets the tool start a level, wait for its board, and touch or rearrange it. LoadLevel runs only
 * one frame, so AwaitBoard has to follow before a move is made or pieces are arranged. Moves go
 * through the driver as touches at screen points, while ArrangePieces changes the items directly.
 */
#include "playtest/bot/board_hands.h"

#include "foundation/frame/scene_name.h"
#include "foundation/player/user_data_manager.h"
#include "match3/board/item.h"
#include "match3/level/level_manager.h"
#include "match3/turn/turn_loop.h"

namespace lunora::playtest {

using namespace match3;

namespace {

constexpr double kSwipeSeconds = 0.1;
constexpr double kAppearSeconds = 0.4;

}  // namespace

void LoadLevel(Driver& driver, int number) {
  UserDataManager::Instance()->SetLevel(number);
  Scenes::Load(std::string(ToString(SceneName::game)));
  driver.Frame();
}

bool BoardTakesMoves() {
  const Ref<LevelManager> level = LevelManager::Instance();
  // There may be no level between scenes, so the pointer is tested first, and the turn is asked
  // only while the level is playing.
  return level && level->IsPlaying() && level->turn->IsSettled();
}

void AwaitBoard(Driver& driver) {
  if (!driver.RunUntil(BoardTakesMoves)) throw std::runtime_error("the board takes no move");
}

Vec2 CellPoint(GridPos pos) {
  // Looked up afresh for each touch; a level must be loaded.
  return LevelManager::THIS().board.GetSquare(pos)->Object().ScreenPosition();
}

void MakeMove(Driver& driver, BotMove move) {
  if (move.IsTap()) return driver.Tap(CellPoint(move.from));
  driver.Drag(CellPoint(move.from), CellPoint(move.to), kSwipeSeconds);
}

void ArrangePieces(Driver& driver, const BoardDrawing& drawing) {
  const BoardState wanted = ReadDrawing(drawing);
  for (const GridPos pos : wanted.RowByRow()) {
    Item* item = LevelManager::THIS().board.GetItem(pos);
    const std::optional<PieceState>& piece = wanted[pos].piece;
    // Leaves a cell alone if it has no item, if it already holds something other than a plain
    // piece, or if the drawing shows no piece there. An arranged special is therefore not turned
    // back by a second drawing.
    if (!item || !item->IsPlain() || !piece) continue;
    if (piece->type == ItemsTypes::NONE) {
      // A plain piece stays plain and only takes the drawn colour.
      item->SetColor(piece->color);
    } else if (piece->type == ItemsTypes::INGREDIENT) {
      item->BecomeIngredient("ingredient_1");
    } else {
      // A drawing does not tell which colour a special was made from.
      item->COLOR = kNoColor;
      // ChangeType is given no kind, so the wanted one is set first.
      item->nextType = piece->type;
      item->ChangeType();
    }
  }
  // Gives the new pieces time to appear before the caller makes a move.
  driver.Wait(kAppearSeconds);
}

}  // namespace lunora::playtest
