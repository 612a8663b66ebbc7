#pragma once

namespace lunora::match3 {

class LevelManager;

/// Builds the cells that the level file describes and the frame around them, and has the whole
/// board rise into view.
void GenerateLevel(LevelManager& level);

}  // namespace lunora::match3
