/*
 * Builds the persistent loading curtain and the clip that moves it. `SceneLoadManager` switches
 * the overlay on and triggers the clip, which fades the curtain in, holds it while the scene is
 * replaced, and fades it out. The clip's last step switches the overlay off and ends the
 * transition, so a change is only over once the clip has run to its end.
 */
#include "engine/render/particle_system.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "foundation/frame/scene_load_manager.h"
#include "foundation/frame/sorting_layers.h"
#include "foundation/kit/kit.h"

namespace lunora::inline foundation {
namespace {

constexpr float kFadeSeconds = 0.35f;
/// The new scene gets a moment behind the curtain to start and load its pictures.
constexpr float kSettleSeconds = 0.15f;

void AddStars(GameObject& overlay) {
  auto& stars = overlay.AddChild("stars").Add<ParticleSystem>();
  stars.sprites = {Resources::LoadSprite("UI/sparkle")};
  stars.colors = {Palette::Cream, Palette::Gold};
  stars.rate = 22;
  stars.area = {2400, 1400};
  stars.lifetime = {0.8f, 1.4f};
  stars.size = {24, 64};
  stars.fadeIn = stars.fadeOut = 0.5f;
}

void AddHeroine(GameObject& overlay) {
  GameObject& heroine =
      Kit::Picture(overlay, "heroine", "Heroine/lunoria_happy", Place::At({0, 10}, {345, 465}))
          .Object();
  // With the pivot at her feet, the squash in `ScaleY` leaves them on the ground. The hop's keys
  // for `Y` start and end at this same -210, so change them together.
  heroine.pivot = Anchor::Bottom;
  heroine.position.y = -210;
  auto& animator = heroine.Add<Animator>();
  animator.idle = "hop";
  // She rises 60 units between 0.1 and 0.38 seconds and is down again at 0.66. The scale ends on
  // the 0.93 that it starts with, so the loop has no jump.
  animator.Define("hop")
      .Animate(heroine, Property::Y,
               {{0.1f, -210}, {0.38f, -150, Ease::OutQuad}, {0.66f, -210, Ease::InQuad}})
      .Animate(heroine, Property::ScaleY, {{0, 0.93f}, {0.2f, 1.04f}, {0.6f, 1}, {0.72f, 0.93f}})
      .Loop();
}

}  // namespace

void BuildSceneLoader(GameObject& scene) {
  GameObject& canvas = ScreenCanvas::Create(scene, "SceneLoadManager", CanvasSorting::kSceneLoader);
  auto& loader = canvas.Add<SceneLoadManager>();
  loader.IsPersistence = true;

  GameObject& overlay = canvas.AddChild("sceneLoaderUI", Place::Fill());
  overlay.Add<PointerTarget>();
  overlay.opacity = 0;
  overlay.SetActive(false);
  loader.sceneLoaderUI = overlay;
  Kit::Picture(overlay, "sky", "Loading/sky", Place::Fill()).fit = Image::Fit::Stretch;
  AddStars(overlay);
  Kit::Picture(overlay, "moon", "Loading/moon", Place::At({0, 70}, {900, 900}));
  AddHeroine(overlay);
  Kit::Text(overlay, "caption", "Loading…", Place::At({0, -350}), Lettering::Outlined(64));

  auto& animator = canvas.Add<Animator>();
  loader.sceneLoadAnimator = animator;
  // A `loadTime` of 2 starts the lift at 2.15 seconds and ends it at 2.5. The sum is taken once,
  // here: a later change of `loadTime` would move the load but not the lift.
  const float lift = loader.loadTime + kSettleSeconds;
  // The first track can only raise the opacity and the second only lower it. A clip that restarts
  // at an opacity of 0.6 therefore stays at 0.6 until the fade-in has passed it, and does not
  // flash the scene.
  animator.Define(std::string(SceneLoadManager::NameAnimStartLoad))
      .Animate([&overlay](float covered) { overlay.opacity = std::max(overlay.opacity, covered); },
               {{0, 0}, {kFadeSeconds, 1}})
      .Animate([&overlay](float left) { overlay.opacity = std::min(overlay.opacity, left); },
               {{lift, 1}, {lift + kFadeSeconds, 0}})
      .At(lift + kFadeSeconds, [&loader] {
        loader.sceneLoaderUI->SetActive(false);
        loader.FinishLoading();
      });
}

}  // namespace lunora::inline foundation
