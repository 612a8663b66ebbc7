#pragma once

#include "foundation/player/user_data_manager.h"
#include "journeys/board/board_journey.h"

namespace lunora::playtest {

/// A journey into a level and out of it.
class FlowJourney : public BoardJourney {
 protected:
  static UserDataOOP& Record() { return UserDataManager::Instance()->UserData; }

  bool Shows(const std::string& text) {
    return std::ranges::count(State("/texts"), Json(text)) > 0;
  }
  bool Offers(const std::string& button) {
    return std::ranges::count(State("/buttons"), Json(button)) > 0;
  }

  /// Taps `button` once it has come to rest.
  void Press(const std::string& button) { Run("until " + button + "\ntap " + button); }
  /// Taps `button`, and sits through the ad that it must bring.
  void WatchAd(const std::string& button) {
    Press(button);
    ASSERT_TRUE(Shows("Test ad"));
    Run("wait 5.1");
  }
};

}  // namespace lunora::playtest
