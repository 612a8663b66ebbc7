#pragma once

#include "engine/scene/game_object.h"
#include "match3/rules/square_types.h"

/// How block layers and obstacles look, come and go.
namespace lunora::match3 {

GameObject& BuildLayer(GameObject& cell, SquareTypes kind);

/// Swells a layer that has just spread to its cell.
void GrowLayer(GameObject& layer);

/// A block layer shatters where it lies; anything else also tumbles off the board.
void BreakLayer(GameObject& layer, SquareTypes kind);

void BuildDebris(GameObject& object);

}  // namespace lunora::match3
