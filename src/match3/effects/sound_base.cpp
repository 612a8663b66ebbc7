/*
 * Turns a Sound into the name of its clip and plays it at the player's effect volume. A single
 * sound uses the name as it stands, while a series has its index appended. Both ways end in
 * PlayClip, which drops the request when there is no SoundBase instance or the volume is not above
 * 0. The names are tied to the enum by position alone.
 */
#include "match3/effects/sound_base.h"

#include <fmt/core.h>

#include <array>

#include "engine/audio/audio.h"
#include "foundation/player/user_data_manager.h"

namespace lunora::match3 {
namespace {

// Must keep the order of Sound, whose value is the index here: Sound::star is 4 and finds the
// fifth name. The assertion below compares only the count, so two swapped names would still
// compile and play each other's clips. It also expects comboSounds to stay last, so a new sound
// goes before it in both lists.
constexpr std::array kClipNames = {"click",
                                   "swish",
                                   "alert",
                                   "timeOut",
                                   "star",
                                   "gameOver",
                                   "cash",
                                   "normal",
                                   "bombExplode",
                                   "strippedExplosion",
                                   "planeTakeOff",
                                   "planeHit",
                                   "collectMissionTarget",
                                   "mergeSameSpecialTile",
                                   "mergePlaneRocket",
                                   "mergeBombRocket",
                                   "mergePlaneBomb",
                                   "rainbowSpin",
                                   "normalTileDestroyedByRainbow",
                                   "rocketAppear",
                                   "bombAppear",
                                   "rainbowAppear",
                                   "planeAppear",
                                   "hammerShowUp",
                                   "hammerStrike",
                                   "magnet",
                                   "shuffleStart",
                                   "shuffleEnd",
                                   "cartGetReady",
                                   "cartGo",
                                   "completeMission",
                                   "popupWin",
                                   "lose",
                                   "woodBlockDestroy",
                                   "wrongMatch",
                                   "noMatchPossible",
                                   "comboSounds"};
static_assert(kClipNames.size() == static_cast<std::size_t>(Sound::comboSounds) + 1);

std::string_view ClipName(Sound sound) {
  return kClipNames.at(static_cast<std::size_t>(sound));
}

}  // namespace

void SoundBase::Play(Sound sound) {
  PlayClip(ClipName(sound));
}

void SoundBase::Play(Sound series, int index) {
  // Play(Sound::swish, 2) asks for "swish_2". The index is not checked against the clips that
  // exist.
  PlayClip(fmt::format("{}_{}", ClipName(series), index));
}

void SoundBase::PlayClip(std::string_view name) {
  if (!Instance()) return;
  // Read at every call, so a changed setting applies from the next sound on.
  const int volume = UserDataManager::Instance()->UserData.settings.sound_vfx_volume;
  if (volume > 0) Audio::PlayAtVolume(name, static_cast<float>(volume));
}

}  // namespace lunora::match3
