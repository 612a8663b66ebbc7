#pragma once

#include "playtest/arguments.h"

namespace lunora::playtest {

/// The subcommand `levels`: the bot plays each level many times, and each level gets a line on how
/// that went. Gives the exit status.
int RunLevels(Arguments& arguments);

}  // namespace lunora::playtest
