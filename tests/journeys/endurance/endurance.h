#pragma once

#include "journeys/endurance/mutator.h"
#include "journeys/journey.h"
#include "playtest/monkey.h"

namespace lunora::playtest {

/// The seeds to run: LUNORA_ROUNDS of them, from LUNORA_SEED on.
testing::internal::ParamGenerator<unsigned> Seeds();

/// Gives a player who is at home gold, boosters, furniture both placed and stored, an expansion
/// awaiting its answer and a granted chest, so that there is something in every part of the record.
void Enrich();

/// Whether the runtime has caught nothing, and the monkey can still get home.
testing::AssertionResult IsUnharmed(Monkey& monkey);

/// A journey of kind `Base` that is run once for each seed, and draws all its chances from it.
template <class Base>
class Endurance : public Base, public testing::WithParamInterface<unsigned> {
 protected:
  Endurance() {
    this->options.seed = GetParam();
    // These run many at a time, and a reply that came late would change the course of the game.
    this->options.replyPatience = std::chrono::seconds(20);
  }

  Mutator mutator{GetParam()};
};

#define LUNORA_FOR_EACH_SEED(suite) \
  INSTANTIATE_TEST_SUITE_P(Endurance, suite, Seeds(), testing::PrintToStringParamName())

}  // namespace lunora::playtest
