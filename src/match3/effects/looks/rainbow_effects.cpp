// The rainbow: its spin, its lasers, and the flash of two that meet.

#include "match3/effects/looks/effect_parts.h"
#include "match3/effects/looks/looks.h"

namespace lunora::match3::looks {
namespace {

void BuildSpinning(GameObject& effect) {
  // The effect is put half a unit above the piece that it stands in for.
  GameObject& centre = effect.AddChild("Centre", Place::At({0, -0.5f}));
  GameObject& rays = Light(centre, "flash", WithAlpha(kCream, 0.8f));
  GameObject& ball = Prop(centre, "Pieces/rainbow");
  // The ball turns 240 degrees in the first 0.5 s, and InQuad leaves it at about 960 degrees a
  // second. The linear stretch covers 1660 degrees in 1.6 s, about 1040 a second, so the handover
  // shows no jolt; change one key and the other has to follow. The rays turn the opposite way, far
  // more slowly.
  Timeline(effect)
      .Animate(ball, Property::Scale, {{0, kPieceScale}, {0.35f, 1, Ease::OutBack}})
      .Animate(ball, Property::Rotation,
               {{0, 0}, {0.5f, -240, Ease::InQuad}, {2.1f, -1900, Ease::Linear}})
      .Animate(rays, Property::Scale, {{0, 0}, {0.5f, 2.6f, Ease::OutCubic}})
      .Animate(rays, Property::Rotation, {{0, 0}, {2.1f, 260, Ease::Linear}});
  ParticleSystem& stars = Trail(Burst(centre, "star", 0, 1.3f), 30);
  stars.colors = PieceColors();
  stars.radius = {0.4f};
}

void BuildSpinMatchGlow(GameObject& effect) {
  // The glow swells alone until this moment; then flash, rings, stars and jolt start together. The
  // rings and stars last 0.48 s from here and so end at 0.73 s, just as the glow does at 0.72 s.
  constexpr float kMeeting = 0.25f;
  Clip& clip = Timeline(effect);
  Bloom(clip, Light(effect, "glow", WithAlpha(kGold, 0.7f)), 0, 0.72f, 12);
  Bloom(clip, Light(effect, "flash", kGold), kMeeting, 0.45f, 8);
  float size = 13;
  // Each ring is 0.86 times the size of the one before: 13, 11.2, 9.6, 8.3, 7.1 and 6.1 for the
  // six colours. Sharing one start and duration, they stay nested as bands of a rainbow, and Flare
  // keeps their colours from adding up to white.
  for (const Color color : PieceColors()) {
    Bloom(clip, Flare(effect, "ring", color), kMeeting, 0.48f, size);
    size *= 0.86f;
  }
  ParticleSystem& stars = Burst(effect, "star", 44, 5.5f);
  stars.colors = PieceColors();
  stars.size = {0.35f, 0.7f};
  stars.lifetime = {0.48f};
  stars.delay = kMeeting;
  Jolt(clip, kMeeting, 0.18f);
}

void BuildLaser(GameObject& effect) {
  Clip& clip = Timeline(effect).Loop();
  // The two bolts are mirrored against each other and flip every 0.06 s: heights 1 and -0.7 become
  // -1 and 0.7, then return. The last key equals the first, so the 0.12 s loop has no seam.
  for (const auto& [color, side] : {std::pair{Rgb(0xff7ad9), 1.f}, std::pair{kSky, -0.7f}}) {
    clip.Animate(Light(effect, "lightning", color), Property::ScaleY,
                 {{0, side}, {0.06f, -side, Ease::Step}, {0.12f, side, Ease::Step}});
  }
}

void BuildLaserStart(GameObject& effect) {
  Bloom(Timeline(effect), Light(effect, "ring", WithAlpha(kSky, 0.15f)), 0, 0.5f, 2.4f);
}

void BuildBeamFlash(GameObject& effect) {
  Light(effect, "glow", kSky).scale = Vec2(0.9f);
  // The loop jumps from 90 degrees back to 0, which goes unnoticed only with a sprite that looks
  // the same after a quarter turn.
  Timeline(effect)
      .Animate(Light(effect, "spark", kWhite), Property::Rotation,
               {{0, 0}, {0.2f, 90, Ease::Linear}})
      .Loop();
}

void BuildLaserEnd(GameObject& effect) {
  Bloom(Timeline(effect), Flare(effect, "ring", Rgb(0xff9ae6)), 0, 0.35f, 1.4f);
  Sparks(effect, 5, 0.7f, PieceColors());
}

}  // namespace

void RegisterRainbowEffects() {
  Register(Effect::Spinning, BuildSpinning);
  Register(Effect::Spin_Match_Glow, BuildSpinMatchGlow);
  Register(Effect::Laser_Lightning_VFX00, BuildLaser);
  Register(Effect::Laser_Start_VFX, BuildLaserStart);
  Register(Effect::VFX_Game_Beam_Flash, BuildBeamFlash);
  Register(Effect::VFX_Game_Laser_End, BuildLaserEnd);
}

}  // namespace lunora::match3::looks
