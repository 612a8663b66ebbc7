/*
 * Draws one object per case for a single frame with the Halloween theme on, and checks which
 * picture it wears and whether it is shown. The theme manager is shared state, so its theme and
 * pictures are set before the first object is built.
 */
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "journeys/at_home.h"
#include "meta/themes/theme_manager.h"
#include "meta/themes/themeable.h"

namespace lunora::playtest {
namespace {

using Themes = AtHome;

TEST_F(Themes, AnObjectWearsTheSeasonsPictureOrKeepsItsOwn) {
  const SpritePtr plain = Resources::LoadSprite("Icons/coin");
  const SpritePtr themed = Resources::LoadSprite("Icons/star");
  meta::ThemeManager::Instance()->themeSprites = {themed};
  meta::ThemeManager::Instance()->theme = Theme::Halloween;

  struct Case {
    meta::ThemeableComponent entry;
    bool shown;
    SpritePtr sprite;
  };
  // A picture is swapped only when the entry's theme is the current one and its id names one of
  // themeSprites; otherwise the object keeps its own. The id "disable" hides the object instead.
  for (const Case& each : {Case{{Theme::Halloween, "star"}, true, themed},
                           {{Theme::Halloween, "unknown"}, true, plain},
                           {{Theme::Mid_Autumn, "star"}, true, plain},
                           {{Theme::Halloween, "disable"}, false, plain}}) {
    GameObject& made = Build(Scenes::Root(), "Themed", [&](GameObject& object) {
      auto& themeable = object.Add<meta::Themeable>();
      themeable.spriteRender = object.Add<SpriteRenderer>(plain);
      themeable.themeableComponent = {{each.entry}};
      themeable.followGlobalTheme = true;
    });
    made.Get<SpriteRenderer>()->sprite = plain;
    Player().Frame();
    EXPECT_EQ(made.IsActive(), each.shown) << each.entry.id;
    EXPECT_EQ(made.Get<SpriteRenderer>()->sprite, each.sprite) << each.entry.id;
  }
}

}  // namespace
}  // namespace lunora::playtest
