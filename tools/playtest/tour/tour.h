#pragma once

#include <string_view>
#include <vector>

#include "playtest/arguments.h"
#include "playtest/game_probe.h"
#include "playtest/options.h"

namespace lunora::playtest {

/// The names of the tour's legs, in their order.
std::vector<std::string_view> TourLegs();

/// Walks one leg in a fresh game and saves its pictures in `folder`. Gives the line to print:
/// {"leg", "ok", "pictures", "flaws"}, and "error" if it did not reach its end.
Json WalkLeg(std::string_view leg, Options options, const std::filesystem::path& folder);

/// The subcommand `tour`. Gives the exit status.
int RunTour(Arguments& arguments);

}  // namespace lunora::playtest
