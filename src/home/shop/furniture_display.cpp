/*
 * Small helpers that turn a catalogue entry or its id into what a shop card shows, with the lock
 * as the fallback for an icon that is not found.
 */
#include "home/shop/furniture_display.h"

#include <fmt/format.h>

#include "foundation/sprites/asset_manager.h"
#include "home/menu/menu_manager.h"

namespace lunora::home {

SpritePtr LockSprite() {
  return MenuManager::Instance()->LockSprite;
}

bool HasIcon(std::string_view id) {
  return AssetManager::Instance()->FindIcon(id) != nullptr;
}

SpritePtr IconOrLock(std::string_view id) {
  const SpritePtr icon = AssetManager::Instance()->FindIcon(id);
  return icon ? icon : LockSprite();
}

std::string SizeText(const FurnitureOOP& furniture) {
  return fmt::format("{}x{}", furniture.size.x, furniture.size.y);
}

// `All` matches whatever the entry's type is, so it filters nothing out.
bool IsOfType(const FurnitureOOP& furniture, FurnitureType type) {
  return type == FurnitureType::All || furniture.type_name == type;
}

}  // namespace lunora::home
