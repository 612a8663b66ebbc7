#pragma once

#include <random>
#include <vector>

/// The game's one source of chance. The same seed gives the same draws.
namespace lunora::inline engine::Random {

void Seed(unsigned seed);

/// A whole number from `min` up to but not including `end`; `min` when that range is empty.
int Range(int min, int end);

/// A number from `min` to `max`.
float Range(float min, float max);

/// A number from 0 up to but not including 1.
float Value();

/// One of `choices`, which must not be empty.
template <class T>
T Pick(const std::vector<T>& choices) {
  return choices[Range(0, static_cast<int>(choices.size()))];
}

/// For the standard algorithms, and for rules that take a generator.
std::mt19937& Generator();

/// A second stream for what is only seen, so that looks never change the course of a game.
std::mt19937& Cosmetic();

}  // namespace lunora::inline engine::Random
