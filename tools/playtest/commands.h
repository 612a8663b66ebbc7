#pragma once

#include <string_view>

#include "playtest/driver.h"
#include "playtest/game_probe.h"

namespace lunora::playtest {

/// Carries out one line of a script, and answers {"ok": true, …} or {"ok": false, "error": "…"}.
/// A blank line or a comment, which begins with #, answers null.
Json Execute(Driver& driver, std::string_view line);

/// The subcommand `run`. Gives the exit status.
int RunScript(Arguments& arguments);

/// Writes one object as a line of standard output.
void Print(const Json& object);

}  // namespace lunora::playtest
