#pragma once

#include <string_view>

#include "foundation/frame/singleton.h"

namespace lunora::match3 {

/// The level's clips. `swish`, `star`, `gameOver` and `comboSounds` are series, played by index.
enum class Sound {
  click,
  swish,
  alert,
  timeOut,
  star,
  gameOver,
  cash,
  normal,
  bombExplode,
  strippedExplosion,
  planeTakeOff,
  planeHit,
  collectMissionTarget,
  mergeSameSpecialTile,
  mergePlaneRocket,
  mergeBombRocket,
  mergePlaneBomb,
  rainbowSpin,
  normalTileDestroyedByRainbow,
  rocketAppear,
  bombAppear,
  rainbowAppear,
  planeAppear,
  hammerShowUp,
  hammerStrike,
  magnet,
  shuffleStart,
  shuffleEnd,
  cartGetReady,
  cartGo,
  completeMission,
  popupWin,
  lose,
  woodBlockDestroy,
  wrongMatch,
  noMatchPossible,
  comboSounds,
};

/// Plays the level's sounds, each over whatever else is playing and at the player's current
/// setting. It comes with the first level and stays; until then nothing is heard.
class SoundBase : public Singleton<SoundBase> {
 public:
  SoundBase() { IsPersistence = true; }

  static void Play(Sound sound);
  static void Play(Sound series, int index);

 private:
  static void PlayClip(std::string_view name);
};

}  // namespace lunora::match3
