#pragma once

#include <map>
#include <random>
#include <string>

#include "playtest/driver.h"

namespace lunora::playtest {

/// A player with no plan, who touches anything at any moment. So that it gets everywhere, it likes
/// the controls that it has tapped least, and on a board it mostly makes sound moves.
class Monkey {
 public:
  Monkey(Driver& driver, unsigned seed) : driver_(driver), random_(seed) {}

  /// Makes `count` gestures: touches, keys, waits and spells in the background.
  void Romp(int count);

  /// Makes for the home's free menu by touches alone, and tells whether it got there.
  bool FindWayHome();

  /// How often it has tapped each control, as "place/name"; a place is a popup or else a scene.
  const std::map<std::string, int>& Taps() const { return taps_; }

 private:
  enum class Gesture { Control, Tap, Flick, Drag, Hold, Pinch, Wait, Back, Type, Pause };

  void Make(Gesture gesture);
  void TapControl();
  void PlayBoard();
  void Wait(double seconds);

  bool Chance(float share) { return Between(0, 1) < share; }
  float Between(float min, float max);
  Vec2 Anywhere();

  Driver& driver_;
  std::mt19937 random_;
  std::map<std::string, int> taps_;
};

}  // namespace lunora::playtest
