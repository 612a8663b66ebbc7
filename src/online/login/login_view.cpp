/*
 * Builds the login screen's objects and hands LoginManager the references it works with. What
 * belongs to the launch view sits under one panel and the progress display under the bar, so that
 * LoginManager can swap the two by switching a few objects. The decoration animates by itself and
 * is not referenced again.
 */
#include "engine/ui/canvas.h"
#include "foundation/frame/sorting_layers.h"
#include "foundation/kit/controls.h"
#include "foundation/popups/popups.h"
#include "online/login/login_manager.h"

namespace lunora::online {
namespace {

void AddHeroine(GameObject& canvas) {
  Place place = Place::Pinned(Anchor::Bottom, {-600, 50});
  // With the pivot at the bottom, the scaling below stretches her upwards while her feet stay in
  // place.
  place.pivot = Anchor::Bottom;
  GameObject& heroine = Kit::Picture(canvas, "heroine", "Heroine/lunoria_happy", place).Object();
  Tweens::Scale(heroine, {0.99f, 1.025f}, 1.4f).With(Ease::InOutSine).PingPong();
}

void AddTwinkles(GameObject& canvas) {
  const Vec2 spots[] = {{-640, 380}, {-560, 170}, {590, 400}, {680, 230}, {-810, 250}, {470, 90}};
  float delay = 0;
  for (const Vec2 spot : spots) {
    GameObject& star =
        Kit::Picture(canvas, "twinkle", "UI/sparkle", Place::At(spot, {64, 64})).Object();
    star.scale = Vec2(0.2f);
    Tweens::Scale(star, 1, 1.1f).With(Ease::InOutSine).Delay(delay).PingPong();
    // Staggers the stars so that they do not pulse together: the first starts at once, the second
    // after 0.37 seconds and the sixth after 1.85.
    delay += 0.37f;
  }
}

}  // namespace

void BuildLoginScene(GameObject& scene) {
  // First, as it loads the settings that the buttons read when they start.
  auto& login = scene.AddChild("LoginManager").Add<LoginManager>();
  GameObject& canvas = ScreenCanvas::Create(scene, "Canvas", CanvasSorting::kScene);
  Kit::Backdrop(canvas, "backdrop", "Login/backdrop");
  AddTwinkles(canvas);
  AddHeroine(canvas);
  login.logo = Kit::Picture(canvas, "logo", "Login/logo", Place::At({0, 225})).Object();

  // The button and the environment list are children of this panel, so hiding it hides both.
  GameObject& launch = canvas.AddChild("launchUI", Place::Fill());
  login.launchUI = launch;
  login.loginGuestButton = Kit::TextButton(launch, "loginGuestButton", "Play as guest",
                                           Place::Pinned(Anchor::Bottom, {0, 220}, {620, 170}));
  login.domainSelect = Kit::DropdownList(launch, "domainSelect",
                                         Place::Pinned(Anchor::TopRight, {-210, -85}, {360, 110}));

  Slider& bar =
      Kit::ProgressBar(canvas, "loadingSlider", Place::Pinned(Anchor::Bottom, {0, 190}, {700, 52}));
  login.loadingSlider = bar;
  // A child of the bar, so it appears and disappears with it. The text stays empty until Loading
  // writes a percentage.
  login.progressPercentText = Kit::Text(bar.Object(), "progressPercentText", "",
                                        Place::At({0, 72}, {400, 80}), Lettering::Outlined(56));
  // Placed on the canvas itself, outside the launch panel, so the version stays visible during
  // loading.
  login.versionText = Kit::Text(canvas, "versionText", "",
                                Place::Pinned(Anchor::BottomRight, {-180, 45}, {300, 50}),
                                Lettering::Outlined(32).Aligned(Anchor::Right));
  BuildPopupCanvases(scene);
}

}  // namespace lunora::online
