#pragma once

namespace lunora::home {

/// The kinds of tile on the room's grid. `Left` and `Right` name the wall that a tile is parallel
/// to.
enum class TileType {
  Empty,
  Placed,
  Available,
  White,
  Red,
  Green,
  Wall_Placed_Left,
  Wall_Placed_Right,
  Wall_Green_Left,
  Wall_Green_Right,
  Wall_Red_Left,
  Wall_Red_Right,
  Ground_Base,
  Ground_Top,
  Ground_Left,
  Ground_Right,
  Wall_Base_Left,
  Wall_Base_Right,
};

}  // namespace lunora::home
