#pragma once

namespace lunora::match3 {

class Board;
class LevelManager;

/// The level's debug keys: Space reshuffles, W wins, L leaves one move, F2 saves the board's
/// colours and F3 brings them back.
namespace LevelDebugger {

void HandleKeys(LevelManager& level);

void SaveMap(const Board& board);
void LoadMap(const Board& board);

}  // namespace LevelDebugger
}  // namespace lunora::match3
