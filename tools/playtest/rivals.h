#pragma once

#include <string>

namespace lunora::playtest {

/// Has another player of the back-end at `origin` take that name and post a score.
void PostRivalScore(const std::string& origin, const std::string& name, int score);

}  // namespace lunora::playtest
