/*
 * Spawns effects from the pool and returns them to it after a delay. The roller and the laser
 * build on EnableEffect, and a laser is put together from a beam, a flash that travels with its
 * tip, a glow at the start and a burst at the end. All of them are timed by the distance to cover.
 */
#include "match3/effects/effect_manager.h"

#include "engine/motion/tween.h"
#include "engine/scene/pool.h"

namespace lunora::match3 {
namespace {

constexpr float kLaserDelay = 0.5f;
constexpr float kLaserSpeed = 10;
/// The length of the laser's sprite, in world units.
constexpr float kLaserLength = 8;
/// How long the parts of a laser stay once it has arrived.
constexpr float kLaserLinger = 0.7f;
constexpr float kLaserStartLinger = 0.8f;
constexpr float kLaserFade = 0.4f;

}  // namespace

GameObject* EffectManager::EnableEffect(Effect effect, Vec2 position, bool destroy, float delay,
                                        GameObject* parent) {
  // The position is set in world space, so where the parent stands does not shift the effect.
  GameObject* shown =
      Pool::Spawn(EffectPath(effect), parent ? *parent : Object(),
                  [position](GameObject& made) { made.SetWorldPosition(position); });
  if (destroy) DisableEffect(shown, delay);
  return shown;
}

void EffectManager::DisableEffect(GameObject* effect, float delay) {
  if (!effect) return;
  if (delay > 0) return Pool::Despawn(*effect, delay);
  Pool::Despawn(*effect);
}

GameObject* EffectManager::EnableRollerExpand(bool isVertical, Vec2 position, bool destroy,
                                              float delay, GameObject* parent) {
  GameObject* roller = EnableEffect(Effect::RollerExpand, position, destroy, delay, parent);
  if (!roller) return nullptr;
  // Both children are set each time, since a pooled roller may last have shown the other one.
  // Their names must match those that BuildRollerExpand gives.
  roller->FindChild("Vertical")->SetActive(isVertical);
  roller->FindChild("Horizontal")->SetActive(!isVertical);
  return roller;
}

void EffectManager::EnableRainbowEffect(Vec2 start, Vec2 end, Action callback) {
  Tweens::After(Object(), kLaserDelay,
                [this, start, end, callback] { FireLaser(start, end, callback); });
}

void EffectManager::FireLaser(Vec2 start, Vec2 end, Action callback) {
  const float distance = glm::distance(start, end);
  // A distance of 8 units takes 0.8 seconds. The beam then grows to a scale of 1, fades until 1.2
  // and is returned at 1.5.
  const float travel = distance / kLaserSpeed;
  const float life = travel + kLaserLinger;

  if (GameObject* laser = EnableEffect(Effect::Laser_Lightning_VFX00, start, true, life)) {
    // A pooled beam may still have its last length, so it starts again from none.
    laser->scale = {0, 1};
    laser->rotation = AngleOf(end - start);
    Tweens::Scale(*laser, {distance / kLaserLength, 1}, travel);
    Tweens::Fade(*laser, 0, kLaserFade).Delay(travel);
  }
  EnableEffect(Effect::Laser_Start_VFX, start, true, travel + kLaserStartLinger);
  if (GameObject* flash = EnableEffect(Effect::VFX_Game_Beam_Flash, start, true, life)) {
    Tweens::MoveInWorld(*flash, end, travel);
    Tweens::Fade(*flash, 0, kLaserFade).Delay(travel);
  }
  // The callback hangs on this timer and not on the beam, so it runs even when an effect has no
  // template.
  Tweens::After(Object(), travel, [this, end, callback] {
    if (callback) callback();
    EnableEffect(Effect::VFX_Game_Laser_End, end, true, kLaserLinger);
  });
}

}  // namespace lunora::match3
