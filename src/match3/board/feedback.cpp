/*
 * Wraps the effect, sound and vibration managers in short calls for the board's code.
 */
#include "match3/board/feedback.h"

#include "engine/core/random.h"
#include "foundation/audio/haptic_manager.h"
#include "match3/effects/effect_manager.h"
#include "match3/effects/motion_blur.h"

namespace lunora::match3 {

GameObject* ShowEffect(Effect effect, Vec2 at, float seconds) {
  return EffectManager::Instance()->EnableEffect(effect, at, true, seconds);
}

// Passes on the null of `ShowEffect`, in which case `picture` goes unused.
GameObject* ShowMotionBlur(SpritePtr picture, bool isVertical, Vec2 at, float seconds) {
  GameObject* blur = ShowEffect(Effect::MotionBlur, at, seconds);
  if (blur) blur->Get<MotionBlur>()->Init(std::move(picture), isVertical);
  return blur;
}

void PlayWithPulse(Sound sound) {
  SoundBase::Play(sound);
  HapticManager::Instance()->Vibrate();
}

// `min` must not exceed `max`. The numbers come from the cosmetic generator, so nothing that
// decides play should draw them here.
float Scatter(float min, float max) {
  return std::uniform_real_distribution(min, max)(Random::Cosmetic());
}

}  // namespace lunora::match3
