#pragma once

#include "playtest/driver.h"

/// Ways through the game that many scripts share, all by touch.
namespace lunora::playtest {

/// Logs in if need be, waits for the home and closes the popups that greet the player.
void GoHome(Driver& driver);

/// Does the one thing that the guided tutorial asks for now, or else taps its dialogue on.
void ObeyTutorial(Driver& driver);

}  // namespace lunora::playtest
