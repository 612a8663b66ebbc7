#pragma once

#include "match3/rules/board_drawing.h"
#include "playtest/bot/move_choice.h"
#include "playtest/driver.h"

/// How the tool gets at a level's board.
namespace lunora::playtest {

/// Starts level `number` at once, from the home or from another level.
void LoadLevel(Driver& driver, int number);

/// Whether a level is waiting for a move.
bool BoardTakesMoves();
/// Throws if the level does not come to wait for one.
void AwaitBoard(Driver& driver);

/// The middle of a cell, on the screen.
Vec2 CellPoint(match3::GridPos pos);

/// Makes `move` with a finger.
void MakeMove(Driver& driver, BotMove move);

/// Turns the plain pieces of a waiting board into those that `drawing` shows in their places.
void ArrangePieces(Driver& driver, const match3::BoardDrawing& drawing);

}  // namespace lunora::playtest
