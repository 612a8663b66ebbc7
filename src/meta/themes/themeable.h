#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "foundation/sprites/theme.h"

namespace lunora::meta {

/// What an object does in one theme.
struct ThemeableComponent {
  static constexpr char kEnable[] = "enable";
  static constexpr char kDisable[] = "disable";

  Theme theme = Theme::None;
  /// The name of a sprite of the `ThemeManager`, or one of the two words above.
  std::string id;
};

struct ThemeList {
  std::vector<ThemeableComponent> themeableComponent;

  /// The id of the first entry for `theme`; empty without one.
  std::string GetThemeId(Theme theme) const;
};

/// Changes its object's picture with the season, or shows or hides the object.
class Themeable : public Component {
 public:
  Ref<SpriteRenderer> spriteRender;
  Ref<Image> image;
  /// Gives the image's object the size of the theme's sprite.
  bool imageSetNative = false;
  ThemeList themeableComponent;
  bool followGlobalTheme = false;
  Theme renderTheme = Theme::None;
  /// The sprite name that the last `SetTheme` found.
  std::string themeSprite;

  /// Takes on the look of `renderTheme`.
  void ApplyTheme();

  /// Chooses the theme, and shows or hides the object for it. It changes no picture.
  void SetTheme(Theme theme);

 protected:
  void Awake() override;

 private:
  void LateUpdate() override;
  void ChooseTheme(Theme theme);
  /// Shows or hides the object if `id` is the word for that, and tells whether it was.
  bool Switch(const std::string& id);

  /// The theme's sprite, which wins over any other that the renderer is given later.
  SpritePtr pinned_;
};

}  // namespace lunora::meta
