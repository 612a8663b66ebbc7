#pragma once

#include <cstddef>
#include <cstdint>

// What one player may keep here. Anyone with a device id is a player, so each bound lies a little
// beyond what the game itself can reach, and no further.
namespace lunora::backend::limits {

/// Pieces of furniture, placed or stored. Nothing in the game caps them, but the shop sells at most
/// 20 at a time for 60 gold or more: 5,000 pieces cost over 300,000 gold, five times what all the
/// levels pay together, and are twice what three rooms at their largest (28 by 28) could show with
/// a piece on every cell. With the lengths below, it keeps a player's furniture under two
/// megabytes.
inline constexpr std::size_t kMostFurniture = 5000;
/// The texts of a piece, as the game writes them: a catalogue id, the device's id with a running
/// number, a cell such as "(-27, -3, 0)", a colour letter, "left" or "right".
inline constexpr std::size_t kLongestPieceId = 64;
inline constexpr std::size_t kLongestCell = 32;
inline constexpr std::size_t kLongestWord = 8;

/// New players that one client may make: a class behind one address may all start at once, and
/// then one more a second: far beyond what people do, and a trickle of what a script could make.
inline constexpr int kNewPlayersAtOnce = 60;
inline constexpr std::int64_t kSecondsForANewPlayer = 1;

}  // namespace lunora::backend::limits
