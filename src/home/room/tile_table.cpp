#include "home/room/tile_table.h"

#include "engine/core/service.h"
#include "engine/resources/resources.h"
#include "foundation/frame/game_paths.h"

namespace lunora::home {

TileTable::TileTable() {
  using enum TileType;
  constexpr std::pair<TileType, const char*> kNames[] = {
      {Placed, "Placed"},
      {Available, "Green"},
      {White, "White"},
      {Red, "Red"},
      {Green, "Green"},
      {Wall_Placed_Left, "Wall_Placed_Left"},
      {Wall_Placed_Right, "Wall_Placed_Right"},
      {Wall_Green_Left, "Wall_Green_Left"},
      {Wall_Green_Right, "Wall_Green_Right"},
      {Wall_Red_Left, "Wall_Red_Left"},
      {Wall_Red_Right, "Wall_Red_Right"},
      {Ground_Base, "Ground_Base"},
      {Ground_Top, "Ground_Top"},
      {Ground_Left, "Ground_Left"},
      {Ground_Right, "Ground_Right"},
      {Wall_Base_Left, "Wall_Base_Left"},
      {Wall_Base_Right, "Wall_Base_Right"},
  };
  tileBases[Empty] = nullptr;
  for (const auto& [type, name] : kNames) {
    tileBases[type] = Resources::LoadSprite(std::string(GamePaths::PATH_TILES) + name);
  }
}

const SpritePtr& Tile(TileType type) {
  return Service<TileTable>().tileBases.at(type);
}

}  // namespace lunora::home
