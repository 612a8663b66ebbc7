// What happens to single pieces: bursting, merging, being hinted at, shuffled and charged.

#include "match3/board/shuffle_item.h"
#include "match3/effects/curve.h"
#include "match3/effects/looks/effect_parts.h"
#include "match3/effects/looks/looks.h"
#include "match3/effects/motion_blur.h"
#include "match3/effects/normal_tile_vfx.h"

namespace lunora::match3::looks {
namespace {

// `color` indexes both PieceColors and kColorNames, and `at` throws if either list is too short
// for it. The flash and glow start at once, the ring at 0.04 s and the shards at 0.05 s, so the
// piece seems to light up before it breaks.
void BuildPieceBurst(GameObject& effect, std::size_t color) {
  const Color tint = PieceColors().at(color);
  const std::string shard = std::string("shard_") + kColorNames.at(color);
  Clip& clip = Timeline(effect);
  Bloom(clip, Flare(effect, "flash", tint), 0, 0.26f, 1.4f);
  Bloom(clip, Flare(effect, "glow", kCream), 0, 0.22f, 1);
  Bloom(clip, Light(effect, "ring", WithAlpha(tint, 0.7f)), 0.04f, 0.3f, 1.25f);
  Shards(effect, shard, 7).delay = 0.05f;
  Sparks(effect, 4, 0.65f, {kCream, tint});

  ParticleSystem& flung = Shards(effect, shard, 4);
  flung.angle = {15, 65};
  flung.speed = {6, 10};
  flung.size = {0.35f, 0.5f};
  // The second handful of shards and the smoke belong to the cart's version of the burst.
  // Setup(false) switches them off here, so the effect stays plain until Setup(true) is called on
  // it.
  auto& burst = effect.Add<NormalTileVFX>();
  burst.cartComponent = {flung.Object(), Smoke(effect, 3, 0.5f).Object()};
  burst.Setup(false);
}

// The renderer starts without a sprite, because the picture depends on the piece and is filled in
// later through the component that keeps the returned reference, as MotionBlur::Init does.
SpriteRenderer& AddBlankPicture(GameObject& effect, std::string name, Vec2 scale) {
  GameObject& picture = effect.AddChild(std::move(name));
  picture.scale = scale;
  return picture.Add<SpriteRenderer>(nullptr, kPropOrder);
}

void BuildMotionBlur(GameObject& effect) {
  auto& blur = effect.Add<MotionBlur>();
  blur.verticle = AddBlankPicture(effect, "verticle", {0.62f, 0.92f});
  blur.horrizontal = AddBlankPicture(effect, "horrizontal", {0.92f, 0.62f});
}

void BuildShuffleItem(GameObject& effect) {
  effect.Add<ShuffleItem>().sprite = AddBlankPicture(effect, "sprite", Vec2(kPieceScale));
}

/// A ring closes in on the new special piece, which then lights up.
void BuildMerge(GameObject& effect) {
  Clip& clip = Timeline(effect);
  GameObject& closing = Light(effect, "ring", kGold);
  // The ring shrinks from 2.4 to 0.4 in 0.18 s and is gone at 0.2 s. Flash, glow and sparks all
  // start at 0.15 s, so they overlap its last 0.05 s and no dark gap shows between closing in and
  // lighting up.
  clip.Animate(closing, Property::Scale, {{0, 2.4f}, {0.18f, 0.4f, Ease::InQuad}})
      .Animate(closing, Property::Opacity, {{0, 0}, {0.1f, 1}, {0.18f, 1}, {0.2f, 0}});
  Bloom(clip, Light(effect, "flash", kGold), 0.15f, 0.33f, 2.2f);
  Bloom(clip, Light(effect, "glow", kCream), 0.15f, 0.3f, 2);
  ParticleSystem& sparks = Sparks(effect, 10, 1.2f, {kCream, kGold});
  sparks.delay = 0.15f;
  sparks.lifetime = {0.34f};
}

void BuildHintOutline(GameObject& effect) {
  Timeline(effect).Animate(Prop(effect, "Effects/dash", kSmokeOrder), Property::Opacity,
                           {{0, 0}, {0.25f, 1}, {1.7f, 1}, {2.3f, 0}});
}

void BuildWinTrail(GameObject& effect) {
  auto& flight = effect.Add<Curve>();
  flight.curve = {{0, 0}, {0.5f, 2, Ease::OutSine}, {1, 1, Ease::InSine}};
  flight.lerpOffset = {0, 0.9f};
  // Set before the timeline and the tail are built, since both copy its value: the star's spin,
  // its vanishing and the tail's duration all end with the flight.
  flight.lerpTime = 0.45f;
  flight.existTime = 1.1f;

  GameObject& head = Prop(effect, "Icons/star", kOverPanels);
  // Dividing by the sprite's own width makes the star 0.7 units wide whatever the picture's size;
  // one 1.4 units wide gets a scale of 0.5. The sprite must already be set on the renderer.
  head.scale = Vec2(0.7f / head.Get<SpriteRenderer>()->sprite->Bounds().Size().x);
  Timeline(effect)
      .Animate(head, Property::Rotation, {{0, 0}, {flight.lerpTime, -400, Ease::Linear}})
      .Animate(head, Property::Opacity, {{0, 1}, {flight.lerpTime, 0, Ease::Step}});
  // A count of 0 leaves out the initial burst, so the stars come only from the stream: 110 a
  // second over 0.45 s is about 50.
  ParticleSystem& tail = Trail(Burst(effect, "star", 0, 0.25f), 110);
  tail.colors = {kGold, kCream, kFire};
  tail.duration = flight.lerpTime;
  tail.sorting = kOverPanels;
}

void BuildTrailGlow(GameObject& effect) {
  Clip& clip = Timeline(effect);
  Bloom(clip, Light(effect, "flash", kGold), 0, 0.4f, 1.9f);
  Bloom(clip, Light(effect, "ring", kCream), 0, 0.45f, 1.6f);
  ParticleSystem& stars = Burst(effect, "star", 7, 0.9f);
  stars.colors = {kGold};
  stars.lifetime = {0.48f};
}

}  // namespace

void RegisterPieceEffects() {
  for (std::size_t color = 0; color < kColorNames.size(); ++color) {
    // The first values of Effect must be the plain pieces in the order of kColorNames, as the
    // index is cast straight to an Effect. The lambda copies `color`, so each builder keeps its
    // own index after the loop has moved on.
    Register(static_cast<Effect>(color),
             [color](GameObject& effect) { BuildPieceBurst(effect, color); });
  }
  Register(Effect::MotionBlur, BuildMotionBlur);
  Register(Effect::VFX_Game_Shuffle_Item, BuildShuffleItem);
  Register(Effect::VFX_Game_Merge, BuildMerge);
  Register(Effect::VFX_Game_Merge_Grid, BuildHintOutline);
  Register(Effect::VFX_Game_Win_Trail, BuildWinTrail);
  Register(Effect::VFX_Game_Trail_Glow, BuildTrailGlow);
}

}  // namespace lunora::match3::looks
