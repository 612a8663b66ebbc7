/*
 * Loads the tile pictures into maps and picks one for a tile type by the player's current chapter.
 * Only the types in the chapter maps vary; the others come from tileBases whatever the chapter.
 */
#include "home/room/tile_table.h"

#include "engine/core/service.h"
#include "engine/resources/resources.h"
#include "foundation/frame/game_paths.h"
#include "foundation/player/user_data_manager.h"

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
  // Empty needs an entry of its own, since `at` throws for a missing key; a new TileType needs a
  // line in kNames for the same reason.
  tileBases[Empty] = nullptr;
  for (const auto& [type, name] : kNames) {
    tileBases[type] = Resources::LoadSprite(std::string(GamePaths::PATH_TILES) + name);
  }
  for (const auto& [folder, tiles] :
       {std::pair{"Palettes/Seaside/", &seaside}, {"Palettes/Library/", &library}}) {
    // The folder is copied into a string because two C strings cannot be joined with +.
    const auto load = [folder = std::string(folder)](const char* name) {
      return Resources::LoadSprite(folder + name);
    };
    *tiles = {{Ground_Base, load("floor")},
              {Ground_Top, load("floor")},
              {Wall_Base_Left, load("wall_left")},
              {Wall_Base_Right, load("wall_right")}};
  }
}

const SpritePtr& Tile(TileType type) {
  constexpr int kLibraryChapter = 2;
  const TileTable& table = Service<TileTable>();
  // Both chapter maps hold the same four types, so looking in one is enough. For Ground_Base,
  // chapter 0 gives the base picture, 1 the seaside, 2 the library and 3 the seaside again.
  if (table.seaside.contains(type)) {
    // The rooms past the library stand at the seaside, as their backgrounds do.
    const int chapter = UserDataManager::Instance()->CurrentChapter();
    if (chapter > 0) return (chapter == kLibraryChapter ? table.library : table.seaside).at(type);
  }
  return table.tileBases.at(type);
}

}  // namespace lunora::home
