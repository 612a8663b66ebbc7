#pragma once

#include <atomic>
#include <optional>

#include "backend/backend.h"
#include "journeys/faulty_network.h"
#include "journeys/journey.h"

namespace lunora::playtest {

/// A journey whose back-end stands outside the game, behind a network that can be made to fail.
class OnlineJourney : public Journey {
 protected:
  static constexpr int kDay = 24 * 60 * 60;

  OnlineJourney();

  /// From the login screen to the home, with its greetings closed.
  void LogIn();
  /// Quits, and comes back to the login screen.
  void Restart();
  /// Moves the clocks of the back-end and the game on.
  void Skip(int seconds);
  /// Runs until every request has been answered.
  void Settle();

  /// Has another player of this back-end take that name and post a score.
  void Rival(const std::string& name, int score);
  /// Restarts the back-end with none of its players, as when its databases have been lost.
  void LoseThePlayers();

  backend::Options BackendOptions();

 private:
  /// A Monday's noon, so that no day or week ends unasked.
  std::atomic<std::int64_t> now_ = 1'704'110'400;
  TemporaryFolder serverData_;
  std::optional<backend::Backend> backend_{std::in_place, BackendOptions()};

 protected:
  FaultyNetwork network{backend_->Origin()};
};

}  // namespace lunora::playtest
