#pragma once

#include <string_view>

#include "foundation/tutorial/tutorial_state.h"

namespace lunora::tutorial {

/// Where `step` is taken up in a home that has just started: a popup's step at the button that
/// opens the popup, a step after the first win at the play button while the record has not won,
/// and any other at itself.
TutorialState ResumeStep(TutorialState step);

// The home saves the record with every step, but a level stores its step alone, and a save can
// fail; so a game that was killed may come back at a step that cannot be done.

/// Whether the shop has a bed, and the player the gold for the first one.
bool CanBuyFirstBed();
/// Whether the storage's first piece is one that is dragged into the room.
bool HasPieceToPlace();
/// Whether the record has that piece in a room.
bool IsPlaced(std::string_view idUserFurn);

}  // namespace lunora::tutorial
