#pragma once

#include <vector>

#include "engine/core/signal.h"

// The popups that greet the player at home. `MenuManager` queues them and shows one at a time.
namespace lunora::home {

/// What has happened since the last visit: today's gift, each chest won, and a change of rank.
std::vector<Action> NewsGreetings();

/// Uploads the record, has the back-end make the next room, announces it, and fetches its
/// furniture.
void OpenNextChapter();

void ShowOffer();

/// Lunoria's few words on the very first start.
void WelcomeOnFirstLaunch();

}  // namespace lunora::home
