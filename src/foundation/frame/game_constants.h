#pragma once

#include "engine/math/vec.h"

/// Numbers and preference keys that several screens agree on.
namespace lunora::inline foundation::GameConstants {

inline constexpr int TYPE_ENDPOINT_DEV = 0;
inline constexpr int TYPE_ENDPOINT_PRE_PROD = 1;
inline constexpr int TYPE_ENDPOINT_MAINET = 2;

// Preference keys. Players' devices hold them, so their spelling must stay.
inline constexpr char FIRST_INSTALL_KEY[] = "FirsInstallKey";
inline constexpr char TUTORIAL_STATE[] = "TutorialState";
inline constexpr char DAILY_FREE_SPIN[] = "DailySpin";
inline constexpr char DAILY_SHOP_REWARD[] = "DailyShopReward";
inline constexpr char LAST_TIME_LOGIN[] = "LastTimeLogin";

/// Wheel spins and shop gold that ads can earn in a day.
inline constexpr int MAX_DAILY_LUCKY_ROLL = 5;
inline constexpr int MAX_DAILY_SHOP_REWARD = 4;

/// Swaps a second, and the world units a second at which a piece starts to fall.
inline constexpr float SWITCHING_SPEED = 7;
inline constexpr float FALLING_SPEED = 25;

/// The slope of the room's isometric grid.
inline constexpr float Tan = 0.49999997f;
inline constexpr float Cos = 0.8944272f;

/// A wall piece's picture on the right wall, and on the left.
inline constexpr Vec2 flippedScale{-1, 1};
inline constexpr Vec2 normalScale{1, 1};

}  // namespace lunora::inline foundation::GameConstants
