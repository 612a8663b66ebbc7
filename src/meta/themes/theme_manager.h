#pragma once

#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "foundation/frame/singleton.h"
#include "foundation/sprites/theme.h"

namespace lunora::meta {

/// Holds the season that the home is dressed for, and the sprites that a `Themeable` may name.
class ThemeManager : public Singleton<ThemeManager> {
 public:
  std::vector<SpritePtr> themeSprites;
  Theme theme = Theme::None;

  /// The first sprite of that name, or null.
  SpritePtr GetSprite(std::string_view themeId) const;
};

}  // namespace lunora::meta
