#pragma once

#include "playtest/arguments.h"

namespace lunora::playtest {

/// The subcommand `bench`: one line of timings. Gives the exit status.
int RunBench(Arguments& arguments);

}  // namespace lunora::playtest
