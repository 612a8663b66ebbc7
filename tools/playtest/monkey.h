#pragma once

#include "playtest/driver.h"

namespace lunora::playtest {

/// Makes `count` random gestures, pauses and waits, most of them on live controls.
void Monkey(Driver& driver, int count);

}  // namespace lunora::playtest
