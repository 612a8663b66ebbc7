/*
 * Applies a season's look to one object. ChooseTheme settles which theme counts, and ThemeList
 * turns it into an id that is either a word that shows or hides the object or a sprite name to
 * look up in the ThemeManager. Awake runs both steps, while SetTheme stops before the picture.
 */
#include "meta/themes/themeable.h"

#include <algorithm>

#include "engine/core/log.h"
#include "meta/themes/theme_manager.h"

namespace lunora::meta {

std::string ThemeList::GetThemeId(Theme theme) const {
  const auto found = std::ranges::find(themeableComponent, theme, &ThemeableComponent::theme);
  return found == themeableComponent.end() ? "" : found->id;
}

void Themeable::Awake() {
  ChooseTheme(renderTheme);
  // Without a theme the object keeps the picture and visibility it was built with.
  if (renderTheme != Theme::None) ApplyTheme();
}

void Themeable::ApplyTheme() {
  const std::string id = themeableComponent.GetThemeId(renderTheme);
  // Tested first, because the two words are not sprite names and would fail the lookup below.
  if (Switch(id)) return;
  if (id.empty()) {
    Log::Warn("themeable object not set Id for{}", ToString(renderTheme));
    return;
  }
  const Ref<ThemeManager> manager = ThemeManager::Instance();
  const SpritePtr sprite = manager ? manager->GetSprite(id) : nullptr;
  if (!sprite) {
    Log::Warn("theres no {} sprite in themeManager", id);
    return;
  }

  if (spriteRender) {
    spriteRender->sprite = pinned_ = sprite;
    spriteRender->SetEnabled(true);
  }
  if (image) {
    image->sprite = sprite;
    image->SetEnabled(true);
    if (imageSetNative) image->Object().size = sprite->pixelSize;
  }
}

void Themeable::SetTheme(Theme theme) {
  ChooseTheme(theme);
  themeSprite = themeableComponent.GetThemeId(renderTheme);
  // A word is not a sprite name, so it is not kept as one.
  if (Switch(themeSprite)) themeSprite.clear();
}

void Themeable::LateUpdate() {
  if (pinned_ && spriteRender) spriteRender->sprite = pinned_;
}

void Themeable::ChooseTheme(Theme theme) {
  const Ref<ThemeManager> manager = ThemeManager::Instance();
  // The given theme is used when the object does not follow the global one, or when there is no
  // manager.
  renderTheme = followGlobalTheme && manager ? manager->theme : theme;
  Log::Info("render theme{}", ToString(renderTheme));
}

bool Themeable::Switch(const std::string& id) {
  const bool enables = id == ThemeableComponent::kEnable;
  if (!enables && id != ThemeableComponent::kDisable) return false;
  Object().SetActive(enables);
  return true;
}

}  // namespace lunora::meta
