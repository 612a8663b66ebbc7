#pragma once

namespace lunora::match3 {

/// The size of the level's view that suits the screen's shape, until the board is there to be
/// fitted.
float LevelCameraSize();

/// Centres the main camera, at that size.
void ResetLevelCamera();

}  // namespace lunora::match3
