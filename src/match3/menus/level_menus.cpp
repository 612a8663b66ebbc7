/*
 * Builds the shell that a level menu shares, and the small rating panel. `AddLevelMenu` makes a
 * full-size object with a dimmer and a panel under it, gives it an opening clip, and hands back
 * references through which the caller adds its own content.
 */
#include "match3/menus/level_menus.h"

#include "engine/motion/animator.h"
#include "foundation/kit/kit.h"
#include "foundation/kit/style.h"
#include "foundation/kit/window.h"

namespace lunora::match3 {

LevelMenu AddLevelMenu(GameObject& canvas, std::string name, std::string title, Vec2 size) {
  GameObject& object = canvas.AddChild(std::move(name), Place::Fill());
  // Switched off before the components go on, so that the flag and the clip are set by the time
  // the menu is first enabled.
  object.SetActive(false);
  auto& menu = object.Add<AnimationManager>();
  menu.PlayOnEnable = true;

  GameObject& dimmer = Kit::Dimmer(object, "Background").Object();
  GameObject& panel = Kit::Picture(object, "Image", "UI/panel", Place::At({0, -20}, size)).Object();
  // The ribbon leaves 160 free on either side: a panel 1100 wide gets one of 780.
  Label& ribbon = Kit::Ribbon(panel, "Title", std::move(title),
                              Place::Pinned(Anchor::Top, {0, -5}, {size.x - 320, 130}));

  auto& animator = object.Add<Animator>();
  animator.idle = AnimationManager::kShowClip;
  animator.Define(animator.idle)
      .Animate(dimmer, Property::Opacity, {{0, 0}, {0.2f, 1}})
      .Animate(panel, Property::Scale, {{0, 0}, {0.3f, 1, Ease::OutBack}});
  return {menu, panel, ribbon};
}

void BuildRatePanel(GameObject& panel) {
  GameObject& body =
      Kit::Picture(panel, "Image", "UI/panel", Place::At({0, 0}, {760, 340})).Object();
  Kit::Ribbon(body, "Title", "Rate us", Place::At({0, 165}, {480, 130}));
  Kit::Text(body, "Text", "Do you like Lunora's Home?", Place::At({0, -20}, {640, 160}),
            Lettering::Ink(48).Wrapped());
  // Hides the whole template object, not just the `body` picture that carries the button.
  Kit::CloseButton(body).onClick.Connect(panel, [&panel] { panel.SetActive(false); });
}

}  // namespace lunora::match3
