/*
 * Emits particles as little more than a birth time and a seed, and works out everything else anew
 * at each draw. Nothing is moved from frame to frame: position, rotation, scale and tint all
 * follow from the age and from dice that replay the same rolls. Play sets the start time, Update
 * streams and removes particles, and Draw paints those whose life has begun and not ended.
 */
#include "engine/render/particle_system.h"

#include <cmath>
#include <numbers>

#include "engine/core/random.h"
#include "engine/render/painter.h"

namespace lunora::inline engine {
namespace {

/// The draws of one particle, which come out the same in every frame.
class Dice {
 public:
  explicit Dice(unsigned seed) : generator_(seed) {}

  float Roll(ParticleSystem::Range range) {
    return range.min +
           (range.max - range.min) * std::uniform_real_distribution<float>()(generator_);
  }

  template <class T>
  const T& Pick(const std::vector<T>& choices) {
    return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(generator_)];
  }

 private:
  std::minstd_rand generator_;
};

}  // namespace

void ParticleSystem::Play() {
  begin_ = Time::Now() + delay;
  streamed_ = 0;
  emitting_ = rate > 0;
  // With a delay these are born in the future; Paint skips them until their age reaches zero.
  for (int i = 0; i < burst; ++i) Emit(begin_);
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

void ParticleSystem::Update() {
  if (!IsAlive()) return;
  const double now = Time::Now();
  while (emitting_) {
    // At a rate of 10, the fourth particle is due 0.3 seconds after the start. Counting from
    // `begin_` keeps the spacing even: a slow frame emits several, each with its own birth time.
    const double offset = static_cast<double>(streamed_) / rate;
    emitting_ = duration <= 0 || offset < duration;
    if (!emitting_ || begin_ + offset > now) break;
    Emit(begin_ + offset);
    ++streamed_;
  }
  // The rolled lifetime is not stored, so a particle stays until the longest possible one is over.
  std::erase_if(particles_, [&](const Particle& it) { return now - it.birth >= lifetime.max; });
}

void ParticleSystem::Emit(double birth) {
  const auto seed = static_cast<unsigned>(Random::Cosmetic()());
  particles_.push_back({birth, seed, leaveBehind ? Object().WorldPosition() : Vec2(0)});
}

void ParticleSystem::Draw(Painter& painter) const {
  if (sprites.empty() || particles_.empty()) return;
  // World origins are brought back into the object's present coordinates, so particles left behind
  // do not follow it.
  const Affine fromWorld = leaveBehind ? Object().LocalToWorld().Inverse() : Affine();
  for (const Particle& particle : particles_) {
    Paint(painter, particle, fromWorld * particle.worldOrigin);
  }
}

void ParticleSystem::Paint(Painter& painter, const Particle& particle, Vec2 origin) const {
  // The order of the rolls below must not depend on the age, or a particle would change its looks
  // between frames.
  Dice dice(particle.seed);
  const auto age = static_cast<float>(Time::Now() - particle.birth);
  const float life = age / dice.Roll(lifetime);
  const SpritePtr& sprite = dice.Pick(sprites);
  if (!(life >= 0 && life < 1) || !sprite) return;

  const float heading = dice.Roll(angle);
  // The distance covered per unit of speed when drag slows it exponentially: a drag of 2 gives
  // about 0.43 after one second, and never more than 0.5.
  const float flown = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
  origin.x += area.x * dice.Roll({-0.5f, 0.5f});
  origin.y += area.y * dice.Roll({-0.5f, 0.5f});
  const float start = dice.Roll(radius);
  const Vec2 position =
      origin + Direction(heading) * (start + dice.Roll(speed) * flown) + gravity * (age * age / 2);

  float rotation = dice.Roll(startRotation) + (faceHeading ? heading : 0);
  rotation += dice.Roll(spin) * age;
  // Dividing by the sprite's width makes the rolled size the width in the object's units.
  Vec2 scale(dice.Roll(size) * glm::mix(1.f, endScale, life) / sprite->Bounds().Size().x);
  if (flutter > 0)
    scale.y *= std::cos(std::numbers::pi_v<float> * (flutter * age + dice.Roll({0, 1})));

  Color tint = colors.empty() ? kWhite : dice.Pick(colors);
  // With a `fadeIn` of 0.2, a life of 0.05 shows a quarter of the alpha. A fade of zero fails the
  // test, so nothing is divided by zero.
  if (life < fadeIn) tint.a *= life / fadeIn;
  if (1 - life < fadeOut) tint.a *= (1 - life) / fadeOut;
  painter.Paint(*this, *sprite, sprite->Bounds(), Affine::From(position, rotation, scale), tint);
}

}  // namespace lunora::inline engine
