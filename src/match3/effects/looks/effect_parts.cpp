/*
 * Supplies the parts from which the effect templates are built. A builder opens a Timeline, adds
 * sprites to the effect, and lets Bloom, Tremble and Jolt fill in the clip's movement. Sparks,
 * Smoke and Shards each start from Burst and change its settings, and Trail turns such a burst
 * into a steady stream. Builders may adjust the returned objects further.
 */
#include "match3/effects/looks/effect_parts.h"

#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/templates.h"
#include "match3/scene/aspect_camera.h"

namespace lunora::match3::looks {
namespace {

SpritePtr EffectSprite(std::string_view name) {
  return Resources::LoadSprite("Effects/" + std::string(name));
}

}  // namespace

std::vector<Color> PieceColors() {
  return {Rgb(0xff5a7a), Rgb(0xffd02e), Rgb(0x45baff), Rgb(0xc478ff), Rgb(0x6fe04a), Rgb(0xff9430)};
}

void Register(Effect effect, Builder build) {
  // The pool is asked for the same EffectPath, so a template registered under another string would
  // not be found.
  Templates::Register(EffectPath(effect), std::move(build));
}

// Call this once for each effect, as every call adds another Animator. The clip is defined under
// the idle name.
Clip& Timeline(GameObject& effect) {
  auto& animator = effect.Add<Animator>();
  animator.idle = "show";
  return animator.Define(animator.idle);
}

GameObject& Prop(GameObject& parent, std::string_view sprite, Sorting sorting) {
  GameObject& prop = parent.AddChild("Prop");
  prop.Add<SpriteRenderer>(Resources::LoadSprite(sprite), sorting);
  return prop;
}

GameObject& Light(GameObject& parent, std::string_view sprite, Color color) {
  GameObject& light = parent.AddChild("Light");
  auto& renderer = light.Add<SpriteRenderer>(EffectSprite(sprite), kLightOrder);
  renderer.color = color;
  renderer.blend = Blend::Additive;
  return light;
}

GameObject& Flare(GameObject& parent, std::string_view sprite, Color color) {
  // Unlike a Light, a flare keeps the renderer's own blend and lies at the smoke's order, so it is
  // not additive.
  auto& flare = parent.AddChild("Flare").Add<SpriteRenderer>(EffectSprite(sprite), kSmokeOrder);
  flare.color = color;
  return flare.Object();
}

void Bloom(Clip& clip, GameObject& part, float start, float seconds, float size) {
  // A part of size 6 grows from 1.5 to 6. Its opacity starts at 0 and peaks after 0.02 seconds, so
  // `seconds` must be longer than that.
  const float end = start + seconds;
  clip.Animate(part, Property::Scale, {{start, size / 4}, {end, size, Ease::OutCubic}})
      .Animate(part, Property::Opacity, {{start, 0}, {start + 0.02f, 1}, {end, 0, Ease::InQuad}});
}

std::vector<Keyframe> Tremble(float rest, float amount, float start, float end, float step) {
  std::vector<Keyframe> keys{{start, rest}};
  // The margin of half a step keeps rounding from putting a swing right before the closing key.
  // Tremble(0.6, 0.12, 0, 0.4, 0.08) gives 0.6, then 0.72, 0.48, 0.72 and 0.48, then 0.6 again.
  for (float time = start + step; time < end - step / 2; time += step) {
    keys.push_back({time, rest + amount});
    amount = -amount;
  }
  keys.push_back({end, rest});
  return keys;
}

ParticleSystem& Burst(GameObject& parent, std::string_view sprite, int count, float reach) {
  auto& burst = parent.AddChild("Particles").Add<ParticleSystem>();
  burst.sprites = {EffectSprite(sprite)};
  burst.sorting = kShardOrder;
  burst.burst = count;
  burst.drag = 5;
  // The speed is worked out from the drag, and a reach of 2 gives 4.5 to 11. Changing the drag
  // afterwards does not adjust it.
  burst.speed = {reach * burst.drag * 0.45f, reach * burst.drag * 1.1f};
  burst.lifetime = {0.4f, 0.65f};
  burst.size = {0.2f, 0.42f};
  burst.endScale = 0.3f;
  burst.startRotation = {0, 360};
  burst.spin = {-240, 240};
  return burst;
}

ParticleSystem& Sparks(GameObject& parent, int count, float reach, std::vector<Color> colors) {
  ParticleSystem& sparks = Burst(parent, "spark", count, reach);
  sparks.sorting = kSparkOrder;
  sparks.blend = Blend::Additive;
  sparks.colors = std::move(colors);
  return sparks;
}

ParticleSystem& Smoke(GameObject& parent, int count, float reach) {
  ParticleSystem& smoke = Burst(parent, "smoke", count, reach);
  smoke.sorting = kSmokeOrder;
  smoke.colors = {WithAlpha(kWhite, 0.85f)};
  smoke.size = {0.25f, 0.42f};
  smoke.endScale = 1.7f;
  smoke.spin = {-70, 70};
  smoke.fadeOut = 0.75f;
  return smoke;
}

ParticleSystem& Shards(GameObject& parent, std::string_view sprite, int count) {
  // The reach of 0 would leave the shards without speed, so the speed set below is needed.
  ParticleSystem& shards = Burst(parent, sprite, count, 0);
  shards.radius = {0.1f, 0.25f};
  shards.angle = {-25, 205};
  shards.speed = {2, 4.6f};
  shards.drag = 1.6f;
  shards.gravity = {0, -13};
  shards.lifetime = {0.5f, 0.8f};
  shards.size = {0.26f, 0.44f};
  shards.endScale = 0.55f;
  shards.spin = {-480, 480};
  shards.fadeOut = 0.3f;
  return shards;
}

ParticleSystem& Trail(ParticleSystem& particles, float perSecond) {
  // Call Trail on a finished burst, since this clears the count that was set there.
  particles.burst = 0;
  particles.rate = perSecond;
  particles.leaveBehind = true;
  return particles;
}

void Jolt(Clip& clip, float start, float distance) {
  clip.At(start, [distance] {
    // The camera is looked up when the clip gets here, not when the template is built. Without one
    // there is no shake.
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    GameObject& eye = camera->Object();
    // `left` falls from 1 to 0 and scales the swing, so the shake dies down and ends exactly at
    // rest. On each axis it stays within `distance`.
    Tweens::Value(eye, 1, 0, 0.35f, [&eye, distance](float left) {
      // It shakes about where the level's layout holds it, which need not be the origin.
      const std::optional<LevelLayout>& layout = AspectCamera::Layout();
      const Vec2 rest = layout ? layout->camera : Vec2(0);
      eye.position = rest + Vec2(glm::sin(left * 31), glm::sin(left * 23)) * left * distance;
    });
  });
}

}  // namespace lunora::match3::looks
