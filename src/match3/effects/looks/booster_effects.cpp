// The four boosters. Each acts out the wait between its use and the moment that pieces go.

#include "match3/effects/hammer.h"
#include "match3/effects/looks/effect_parts.h"
#include "match3/effects/looks/looks.h"

namespace lunora::match3::looks {
namespace {

void BuildHammer(GameObject& effect) {
  // Has to match the strike time of kHammer, or the piece would go before or after the hammer
  // lands.
  constexpr float kBlow = 1;
  Clip& clip = Timeline(effect);
  GameObject& hammer = Prop(effect, "Effects/hammer", kOverPanels);
  hammer.position = {-0.33f, 0.25f};
  // The hammer swings back to -18 degrees by 0.85 and comes down to 90 in the last 0.15 seconds.
  // It has shrunk to nothing at 1.7, before its effect is taken away at 2.
  clip.Animate(hammer, Property::Scale,
               {{0, 0}, {0.3f, 0.85f, Ease::OutBack}, {1.45f, 0.85f}, {1.7f, 0, Ease::InBack}})
      .Animate(hammer, Property::Rotation,
               {{0, 30},
                {0.4f, 62},
                {0.85f, -18, Ease::OutCubic},
                {kBlow, 90, Ease::InCubic},
                {1.08f, 90},
                {1.4f, 48, Ease::OutBack}})
      .At(kBlow, [&component = effect.Add<Hammer>()] { component.HammerDown(); });

  // The effect is put above and to the right of the piece.
  GameObject& piece = effect.AddChild("Piece", Place::At({-1.6f, -0.5f}));
  // The offset of `piece` is the exact opposite of kHammerOffset, so what hangs below it is
  // centred on the struck piece. The two must change together.
  GameObject& aim = Light(piece, "ring", kGold);
  clip.Animate(aim, Property::Scale, {{0, 2}, {kBlow, 0.9f, Ease::OutCubic}})
      .Animate(aim, Property::Opacity, {{0, 0}, {0.3f, 1}, {kBlow, 0, Ease::Step}});
  Bloom(clip, Light(piece, "flash", kCream), kBlow, 0.3f, 3);
  Bloom(clip, Light(piece, "ring", kGold), kBlow, 0.45f, 3);
  ParticleSystem& stars = Shards(piece, "star", 10);
  stars.colors = {kGold};
  // One assignment holds back both the smoke and the stars until the blow.
  stars.delay = Smoke(piece, 8, 0.9f).delay = kBlow;
}

void BuildMagnet(GameObject& effect) {
  // The magnet is still in full view at 1 second, when the strike hands it to DestroyVertical. It
  // has shrunk to nothing at 1.5, when the effect is taken away.
  Clip& clip = Timeline(effect);
  GameObject& magnet = Prop(effect, "Effects/magnet", kOverPanels);
  clip.Animate(
          magnet, Property::Scale,
          {{0, 0}, {0.3f, 1, Ease::OutBack}, {1, 1.1f}, {1.35f, 1.35f}, {1.5f, 0, Ease::InCubic}})
      .Animate(magnet, Property::Rotation, Tremble(0, 7, 0.3f, 1.35f, 0.05f));
  // Each ring shrinks from 3.4 to 0.6, which reads as a pull inwards. It lasts 0.5 seconds and the
  // next starts after 0.3, so they overlap.
  for (const float start : {0.2f, 0.5f, 0.8f}) {
    GameObject& pull = Light(effect, "ring", kSky);
    clip.Animate(pull, Property::Scale, {{start, 3.4f}, {start + 0.5f, 0.6f, Ease::InQuad}})
        .Animate(pull, Property::Opacity, {{start, 0}, {start + 0.35f, 1}, {start + 0.5f, 0}});
  }
}

/// Lightning up and down the magnet's column.
void BuildElectric(GameObject& effect) {
  // The effect is placed at height 0, so the lightning reaches 3.6 units up and down from there.
  constexpr float kHeight = 7.2f;
  Clip& clip = Timeline(effect);
  clip.Animate(effect, Property::Opacity, {{0.1f, 0}, {0.5f, 1}, {1.25f, 1}, {1.5f, 0}});
  GameObject& column = effect.AddChild("Column");
  // With the column turned, its x axis runs along the board's height. That is why lengths below go
  // into x.
  column.rotation = 90;
  Light(column, "beam", WithAlpha(kSky, 0.2f)).scale = {kHeight, 4.5f};
  // The opposite signs make the bolts swing against each other. Tremble changes the sign at each
  // step, so each bolt also keeps turning over.
  for (const float swing : {2.2f, -1.3f}) {
    GameObject& bolt = Light(column, "lightning", swing > 0 ? kSky : kCream);
    bolt.position.x = -kHeight / 2;
    bolt.scale.x = kHeight / 8;
    clip.Animate(bolt, Property::ScaleY, Tremble(0, swing, 0, 1.5f, 0.05f));
  }
  ParticleSystem& sparks = Sparks(effect, 0, 0.4f, {kSky, kCream});
  sparks.rate = 50;
  // The sparks hang on the effect, which is not turned, so here the height goes into y.
  sparks.area = {0.5f, kHeight};
}

void BuildCart(GameObject& effect) {
  // The pieces of the row go at 20 units a second, from where the effect stands.
  constexpr float kGo = 1.5f;
  // At 20 units a second the cart ends 15 units from where the effect stands, at 2.25 seconds.
  // That is before kCart takes the effect away at 3.
  constexpr float kRun = 0.75f;
  GameObject& rig = effect.AddChild("Rig", Place::At({0, -0.4f}));
  GameObject& wake = Light(rig, "streak", kSky);
  wake.position.x = -1.6f;
  wake.scale = {3.6f, 3.6f};
  GameObject& cart = Prop(rig, "Effects/cart", kOverPanels);
  GameObject& wheels = rig.AddChild("Wheels", Place::At({-0.4f, -0.5f}));
  ParticleSystem& dust = Trail(Smoke(wheels, 0, 0.8f), 34);
  dust.angle = {140, 185};
  dust.delay = 0.45f;
  dust.sorting = kOverPanels;

  // The rig carries cart, wake and wheels together. It rolls in from -6, draws back to -0.3 and
  // leaves at 1.5, which has to match the strike time of kCart.
  Timeline(effect)
      .Animate(rig, Property::X,
               {{0, -6},
                {0.5f, 0.6f, Ease::OutCubic},
                {1.1f, 0.5f},
                {kGo, -0.3f},
                {kGo + kRun, 20 * kRun, Ease::Linear}})
      .Animate(rig, Property::Opacity, {{kGo + kRun * 0.7f, 1}, {kGo + kRun, 0}})
      .Animate(cart, Property::Y, Tremble(0, 0.035f, 0.5f, kGo + kRun, 0.05f))
      .Animate(cart, Property::Rotation, {{0.3f, 0}, {0.5f, -10}, {0.7f, 0}, {1.1f, 0}, {kGo, 14}})
      .Animate(wake, Property::Opacity, {{kGo, 0}, {kGo + 0.08f, 1}});
}

/// The wand stirs the pieces that gather in the middle of the board.
void BuildWand(GameObject& effect) {
  constexpr float kStir = 1.7f;
  GameObject& hand = effect.AddChild("Hand");
  GameObject& wand = Prop(hand, "Effects/wand", kOverPanels);
  wand.position = {-0.27f, -0.39f};
  Clip& clip = Timeline(effect);
  // From 30 to 750 degrees is two full turns, at 1.9 units from the middle.
  clip.Animate([&hand](float degrees) { hand.position = Direction(degrees) * 1.9f; },
               {{0, 30}, {kStir, 750}})
      .Animate(wand, Property::Scale,
               {{0, 0}, {0.25f, 1, Ease::OutBack}, {kStir, 1}, {kStir + 0.3f, 0, Ease::InBack}})
      .Animate(wand, Property::Rotation, Tremble(0, 14, 0, kStir, 0.2f));
  // The dust comes from the hand and not from the wand, so the wand's own tremble does not shake
  // it. It stops when the stirring does.
  ParticleSystem& dust = Trail(Sparks(hand, 0, 0.45f, PieceColors()), 110);
  dust.size = {0.3f, 0.65f};
  dust.duration = kStir;
  Bloom(clip, Light(effect, "flash", kGold), 0.9f, 0.5f, 5);
  Bloom(clip, Light(effect, "ring", Rgb(0xe0a8ff)), 1, 0.7f, 9);
}

}  // namespace

// The magnet takes two of these effects: itself, and the lightning in its column.
void RegisterBoosterEffects() {
  Register(Effect::VFX_Game_Hammer, BuildHammer);
  Register(Effect::VFX_Game_Magnet, BuildMagnet);
  Register(Effect::Electric_01, BuildElectric);
  Register(Effect::VFX_Game_Cart, BuildCart);
  Register(Effect::VFX_Magic_Wand, BuildWand);
}

}  // namespace lunora::match3::looks
