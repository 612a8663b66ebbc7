/*
 * Fills the shipped configuration in Awake and the back-end's whenever a reply is handed in. Each
 * reader finishes its result before the assignment, so an exception leaves the earlier data in
 * place. The shipped part should be there before a reply is read, since the reader expands rewards
 * with it.
 */
#include "foundation/config/game_data_manager.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "foundation/config/config_reader.h"
#include "foundation/frame/game_paths.h"

namespace lunora::inline foundation {
namespace {

std::string_view Spelled(bool value) {
  return value ? "True" : "False";
}

}  // namespace

void GameDataManager::Awake() {
  Singleton::Awake();
  const auto text = Resources::Text(GamePaths::kGameConfig);
  // Without the file, GameConfig keeps the defaults of its type.
  if (!text) return;
  try {
    GameConfig = ReadGameConfig(*text);
  } catch (const std::exception& error) {
    Log::Error("{} is damaged: {}", GamePaths::kGameConfig, error.what());
  }
}

void GameDataManager::GetGameConfigServer(std::string_view data) {
  Log::Info("== BEFORE : {}", Spelled(GameConfigData.isConductiveEnable));
  try {
    GameConfigData = ReadConfigReply(data, GameConfig);
  } catch (const std::exception& error) {
    return Log::Error("The game configuration cannot be read: {}", error.what());
  }
  Log::Info("== AFTER : {}", Spelled(GameConfigData.isConductiveEnable));
  Log::Info("{};{}", GameConfigData.npcReward.goldCount, GameConfigData.npcReward.probability);
}

void GameDataManager::SetFurniture(std::string_view data) {
  try {
    // Only the catalogue is replaced. An entry that a screen still holds stays alive through its
    // shared pointer.
    GameConfigData.listFurniture = ReadCatalogue(data);
  } catch (const std::exception& error) {
    Log::Error("The furniture catalogue cannot be read: {}", error.what());
  }
}

SpritePtr GameDataManager::GetSpriteBelongToBonusReward(const BonusReward& bonusReward) const {
  const std::string_view thumb = GameConfig.spritesItemInGame.ThumbOf(bonusReward);
  // An empty path means that the table has no icon, so the loader is not asked.
  return thumb.empty() ? nullptr : Resources::LoadSprite(thumb);
}

}  // namespace lunora::inline foundation
