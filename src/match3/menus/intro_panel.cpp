/*
 * Builds the panel that passes across the screen before play, with the level's number, its targets
 * and the heroine. All of its motion is one clip on the root object, named for the
 * `AnimationManager` beside it, and the end of that clip calls back into the manager. The root is
 * returned inactive, with the clip ready.
 */
#include <fmt/core.h>

#include "engine/motion/animator.h"
#include "foundation/kit/kit.h"
#include "foundation/kit/style.h"
#include "foundation/player/user_data_manager.h"
#include "match3/hud/targets_group.h"
#include "match3/menus/animation_manager.h"
#include "match3/menus/level_menus.h"

namespace lunora::match3 {

GameObject& BuildIntroPanel(GameObject& canvas) {
  // The panel starts at -2200 and leaves at +2200. Its first key equals its placed position, so it
  // does not jump when the clip begins.
  constexpr float kOffScreen = 2200;
  constexpr float kEnd = 1.9f;
  GameObject& intro = canvas.AddChild("PrePlay", Place::At({-kOffScreen, 0}));
  intro.SetActive(false);

  GameObject& panel =
      Kit::Picture(intro, "Image", "UI/panel", Place::At({130, 0}, {880, 440})).Object();
  const int level = UserDataManager::Instance()->Level();
  Kit::Ribbon(panel, "Title", fmt::format("Level {}", level), Place::At({0, 215}, {560, 130}));
  Kit::Text(panel, "Caption", "Let's collect", Place::At({0, 108}, {600, 64}), Lettering::Ink(48));
  AddTargetsGroup(panel, "Targets", Place::At({0, -50}, {760, 200}), TargetType::Remind);
  GameObject& heroine =
      Kit::Picture(intro, "Heroine", "Heroine/lunoria_happy", Place::At({-450, 30}, {440, 600}))
          .Object();

  auto& menu = intro.Add<AnimationManager>();
  menu.waitForLoadScene = 0.3f;
  // The slide runs 40 past the centre by 0.4 s, settles by 0.55, and the repeated 0 at 1.5 holds
  // it still for reading. The heroine's jump starts at 0.4, just as the slide ends.
  intro.Add<Animator>()
      .Define(AnimationManager::kShowClip)
      .Animate(intro, Property::X,
               {{0, -kOffScreen},
                {0.4f, 40, Ease::OutCubic},
                {0.55f, 0},
                {1.5f, 0},
                {kEnd, kOffScreen, Ease::InBack}})
      .Animate(heroine, Property::Y,
               {{0.4f, 30}, {0.62f, 90, Ease::OutQuad}, {1.1f, 30, Ease::OutBounce}})
      .At(kEnd, [&menu] { menu.OnFinished(); });
  return intro;
}

}  // namespace lunora::match3
