#pragma once

#include <random>

#include "playtest/driver.h"

namespace lunora::playtest {

/// What a reckless player does between proper moves, whether or not the board is ready for it.
class Mischief {
 public:
  /// It has chances of its own, so that it leaves the game's alone.
  explicit Mischief(unsigned seed) : random_(seed) {}

  /// Gives the player a few of every booster, and chooses every bonus for the next level.
  static void Equip();

  /// To be called once a frame: about twice a second it touches the board or a booster.
  void Perhaps(Driver& driver);

 private:
  int Below(std::size_t end) { return static_cast<int>(random_() % end); }
  void TapBooster(Driver& driver);

  std::mt19937 random_;
};

}  // namespace lunora::playtest
