#pragma once

namespace lunora::match3 {

/// Centres the main camera, at a size that suits the screen's shape until the board is there to
/// be fitted.
void ResetLevelCamera();

}  // namespace lunora::match3
