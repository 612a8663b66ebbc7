/*
 * Finds a theme's sprite by exact name, passing over null entries in the list.
 */
#include "meta/themes/theme_manager.h"

namespace lunora::meta {

SpritePtr ThemeManager::GetSprite(std::string_view themeId) const {
  for (const SpritePtr& sprite : themeSprites) {
    if (sprite && sprite->name == themeId) return sprite;
  }
  return nullptr;
}

}  // namespace lunora::meta
