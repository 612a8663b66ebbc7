// Rockets and bombs. Each winds up for as long as its piece waits before it fires.

#include "engine/motion/animator.h"
#include "foundation/frame/game_statics.h"
#include "match3/effects/looks/effect_parts.h"
#include "match3/effects/looks/looks.h"

namespace lunora::match3::looks {
namespace {

using GameStatics::vfxWait;

/// The speed at which a rocket's blast runs along its line, and for how long it is shown doing so.
constexpr float kRocketSpeed = 10;
// At 10 units a second this takes a rocket 7.5 units from the middle of its effect.
constexpr float kRocketFlight = 0.75f;

/// Hurries the wind-up of a rocket that lies on its side, as that one fires in half the time.
class RocketPace : public Component {
 public:
  explicit RocketPace(Clip& clip) {
    // The clip's own time ends the wind-up, so the switch comes at the right key at either speed.
    clip.At(vfxWait, [this] { windingUp_ = false; });
  }

 private:
  // Effects are pooled and shown again, so each showing has to start with a fresh wind-up.
  void OnEnable() override { windingUp_ = true; }
  void Update() override {
    // The rotation is read in each update, so one that is set after the effect was enabled still
    // counts. At speed 2 the clip reaches vfxWait in half the time, and the flight after it runs
    // at normal speed.
    Object().Get<Animator>()->speed = windingUp_ && Object().rotation != 0 ? 2 : 1;
  }

  bool windingUp_ = true;
};

/// A rocket that points up from `lane`, and flies off that way.
void AddRocket(Clip& clip, GameObject& lane) {
  constexpr float kEnd = vfxWait + kRocketFlight;
  GameObject& rocket = lane.AddChild("Rocket");
  GameObject& flame = Flare(rocket, "streak", kGold);
  flame.rotation = 90;
  flame.position.y = -1.1f;
  flame.scale = {2.4f, 2.6f};
  GameObject& body = Prop(rocket, "Pieces/rocket_vertical");

  GameObject& exhaust = rocket.AddChild("Exhaust", Place::At({0, -0.4f}));
  // The counts of 0 do not matter, as Trail replaces the burst by a steady rate. The exhaust stays
  // inactive until vfxWait, so nothing streams out during the wind-up.
  Trail(Smoke(exhaust, 0, 0.18f), 42).colors = {kCream, kGold, kFire};
  Trail(Sparks(exhaust, 0, 0.5f, {kGold, kFire, kCream}), 50);

  // The rocket lifts a little, settles at 0.2 and leaves at vfxWait. The whole rocket fades in the
  // last 0.2 seconds of the flight, so it does not vanish at full strength.
  clip.Animate(rocket, Property::Y,
               {{0, 0},
                {vfxWait * 0.6f, 0.34f, Ease::OutCubic},
                {vfxWait, 0.2f},
                {kEnd, kRocketSpeed * kRocketFlight, Ease::Linear}})
      .Animate(rocket, Property::Opacity, {{kEnd - 0.2f, 1}, {kEnd, 0}})
      .Animate(body, Property::X, Tremble(0, 0.025f, 0, vfxWait, 0.05f))
      .Animate(body, Property::Scale, {{0, kPieceScale}, {vfxWait, 0.8f, Ease::OutBack}})
      .Animate(flame, Property::Opacity, {{vfxWait, 0}, {vfxWait + 0.1f, 1}})
      .Animate(exhaust, Property::Active, {{0, 0}, {vfxWait, 1, Ease::Step}});
}

void BuildRoller(GameObject& effect) {
  // This has to come first, because it adds the Animator whose speed RocketPace sets and makes the
  // clip that it hooks into.
  Clip& clip = Timeline(effect);
  effect.Add<RocketPace>(clip);
  // AddRocket builds a rocket that points up, so the second lane is turned by 180 degrees to send
  // its own the opposite way.
  for (const float degrees : {0.f, 180.f}) {
    GameObject& lane = effect.AddChild("Lane");
    lane.rotation = degrees;
    AddRocket(clip, lane);
  }
  GameObject& charge = Light(effect, "glow", kGold);
  clip.Animate(charge, Property::Scale, {{0, 0.5f}, {vfxWait, 2.2f}})
      .Animate(charge, Property::Opacity, {{vfxWait, 1}, {vfxWait + 0.2f, 0}});
  Bloom(clip, Light(effect, "ring", kCream), vfxWait, 0.35f, 2);
  Jolt(clip, vfxWait, 0.035f);
}

void BuildRollerExpand(GameObject& effect) {
  Clip& clip = Timeline(effect);
  // Both giants are built and animated alike, and EnableRollerExpand switches one of them off. It
  // finds them by these names, which replace the "Prop" that the helper gives.
  for (const auto& [name, sprite] : {std::pair{"Vertical", "Pieces/rocket_vertical"},
                                     std::pair{"Horizontal", "Pieces/rocket_horizontal"}}) {
    GameObject& giant = Prop(effect, sprite);
    giant.name = name;
    clip.Animate(giant, Property::Scale,
                 {{0, kPieceScale}, {0.35f, 1.9f, Ease::OutBack}, {0.75f, 2}, {1, 2.6f}})
        .Animate(giant, Property::Rotation, Tremble(0, 4, 0.3f, 1, 0.05f))
        .Animate(giant, Property::Opacity, {{0.75f, 1}, {1, 0}});
  }
  Bloom(clip, Light(effect, "flash", kGold), 0, 0.9f, 5);
  Bloom(clip, Light(effect, "ring", kCream), 0.1f, 0.6f, 4.5f);
  Sparks(effect, 22, 2.2f, {kGold, kCream});
}

void BuildBomb(GameObject& effect) {
  // The bomb's sprite goes in one step at this moment, and the blooms, the particles and the jolt
  // all start from it.
  constexpr float kBang = vfxWait + 0.04f;
  Clip& clip = Timeline(effect);
  GameObject& heat = Light(effect, "glow", kFire);
  GameObject& bomb = Prop(effect, "Pieces/bomb");
  // The keys before the bang have fixed times up to 0.46, so vfxWait must stay above 0.42 to keep
  // them in order.
  clip.Animate(bomb, Property::Scale,
               {{0, kPieceScale},
                {0.14f, 0.95f},
                {0.24f, 0.8f},
                {0.38f, 1.2f},
                {0.46f, 1},
                {kBang, 1.6f}})
      .Animate(bomb, Property::Rotation, Tremble(0, 9, 0, kBang, 0.05f))
      .Animate(bomb, Property::Opacity, {{0, 1}, {kBang, 0, Ease::Step}})
      .Animate(heat, Property::Scale, {{0, 1}, {kBang, 3.6f}})
      .Animate(heat, Property::Opacity, {{kBang, 1}, {kBang + 0.2f, 0}});

  Bloom(clip, Light(effect, "glow", kFire), kBang, 0.4f, 6.5f);
  // From here the flares last 0.5, 0.42, 0.36 and 0.25 seconds, so the cream centre is gone first
  // and the gold ring last.
  Bloom(clip, Flare(effect, "ring", kGold), kBang, 0.5f, 6);
  Bloom(clip, Flare(effect, "flash", kFire), kBang, 0.42f, 6);
  Bloom(clip, Flare(effect, "flash", kGold), kBang, 0.36f, 4.4f);

  ParticleSystem& smoke = Smoke(effect, 16, 1.7f);
  smoke.colors = {kGold, kFire, Rgb(0xffb24a), Rgb(0xff6a55)};
  smoke.size = {0.6f, 1.05f};
  smoke.lifetime = {0.55f, 0.9f};
  Bloom(clip, Flare(effect, "glow", kCream), kBang, 0.25f, 4);
  ParticleSystem& stars = Burst(effect, "star", 14, 3);
  stars.colors = {kGold, Rgb(0xff6fb0)};
  ParticleSystem& sparks = Sparks(effect, 26, 3.2f, {kGold, kCream, kFire});
  sparks.size = {0.3f, 0.7f};
  // Without the shared delay the particles would burst while the bomb is still winding up.
  smoke.delay = stars.delay = sparks.delay = kBang;
  Jolt(clip, kBang, 0.12f);
}

void BuildFuse(GameObject& effect) {
  // A count of 0 with a rate gives a steady stream without an opening burst.
  ParticleSystem& sparks = Sparks(effect, 0, 0.3f, {kGold, kCream, kFire});
  sparks.rate = 16;
  sparks.lifetime = {0.25f, 0.45f};
  // Tremble begins and ends at 0.6, so the loop of 0.4 seconds closes without a jump.
  Timeline(effect)
      .Animate(Light(effect, "glow", kFire), Property::Scale, Tremble(0.6f, 0.12f, 0, 0.4f, 0.08f))
      .Loop();
}

}  // namespace

// Ties each builder to its effect. One that is left out has no template, and EnableEffect returns
// null for it.
void RegisterBlastEffects() {
  Register(Effect::VFX_Game_Roller, BuildRoller);
  Register(Effect::RollerExpand, BuildRollerExpand);
  Register(Effect::VFX_Game_Bomb, BuildBomb);
  Register(Effect::Bomb_Fuse_Eff, BuildFuse);
}

}  // namespace lunora::match3::looks
