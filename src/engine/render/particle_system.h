#pragma once

#include <vector>

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace lunora::inline engine {

/// Throws small sprites about, in the world or on a canvas, in its object's units. A particle's
/// whole flight follows from its birth, so one that is never drawn costs next to nothing.
class ParticleSystem : public Graphic {
 public:
  /// Each particle draws its own value from between the two.
  struct Range {
    float min = 0;
    float max = min;
  };

  /// Each particle takes one of each at random.
  std::vector<SpritePtr> sprites;
  std::vector<Color> colors;

  /// How many start at once, and how many more a second.
  int burst = 0;
  float rate = 0;
  /// For how long `rate` goes on; 0 for ever.
  float duration = 0;
  /// The wait between `Play` and the first particle.
  float delay = 0;
  bool playOnEnable = true;
  /// Particles stay behind when the object moves, as a trail does.
  bool leaveBehind = false;

  /// The size of the box in which they are born.
  Vec2 area{0};
  /// How far along its heading a particle starts.
  Range radius;
  Range lifetime{1};
  Range speed;
  /// The heading in degrees.
  Range angle{0, 360};
  Vec2 gravity{0};
  /// How quickly the air takes the launch speed away, per second.
  float drag = 0;

  /// The width at birth, and the factor that it has grown by at death.
  Range size{1};
  float endScale = 1;
  Range startRotation;
  /// Degrees a second.
  Range spin;
  /// Turns the sprite's right side along its heading.
  bool faceHeading = false;
  /// Flips a second, as paper tumbles.
  float flutter = 0;
  /// The fractions of its life over which it fades in, and out.
  float fadeIn = 0;
  float fadeOut = 0.4f;

  void Play();
  /// Makes no more; those in flight live on.
  void Stop() { emitting_ = false; }
  void Clear() { particles_.clear(); }
  bool IsAlive() const { return emitting_ || !particles_.empty(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Particle {
    double birth;
    unsigned seed;
    Vec2 worldOrigin;
  };

  void Update() override;
  void Draw(Painter& painter) const override;
  void Emit(double birth);
  void Paint(Painter& painter, const Particle& particle, Vec2 origin) const;

  std::vector<Particle> particles_;
  double begin_ = 0;
  int streamed_ = 0;
  bool emitting_ = false;
};

}  // namespace lunora::inline engine
