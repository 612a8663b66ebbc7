#pragma once

#include "foundation/player/user_data_manager.h"
#include "journeys/journey.h"

namespace lunora::playtest {

/// A journey that begins in the home, logged in, with no popup in the way.
class AtHome : public Journey {
 protected:
  void SetUp() override { GoHome(); }

  static UserDataManager& User() { return *UserDataManager::Instance(); }

  testing::AssertionResult Shows(const std::string& text) {
    const Json texts = State("/texts");
    return testing::AssertionResult(std::ranges::count(texts, Json(text)) > 0) << texts;
  }
};

}  // namespace lunora::playtest
