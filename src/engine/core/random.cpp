/*
 * Draws from two generators kept for each game, one for play and one for looks.
 */
#include "engine/core/random.h"

#include "engine/core/service.h"

namespace lunora::inline engine::Random {
namespace {

struct Streams {
  std::mt19937 game;
  std::mt19937 cosmetic;
};

}  // namespace

void Seed(unsigned seed) {
  Generator().seed(seed);
  // The flipped bits give the second stream a different seed, still fixed by the first.
  Cosmetic().seed(~seed);
}

int Range(int min, int end) {
  // The distribution includes both its bounds, hence end - 1. An empty range draws nothing.
  return end <= min ? min : std::uniform_int_distribution(min, end - 1)(Generator());
}

float Range(float min, float max) {
  return min + (max - min) * Value();
}

float Value() {
  return std::uniform_real_distribution<float>()(Generator());
}

std::mt19937& Generator() {
  return Service<Streams>().game;
}

std::mt19937& Cosmetic() {
  return Service<Streams>().cosmetic;
}

}  // namespace lunora::inline engine::Random
