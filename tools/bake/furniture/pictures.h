#pragma once

#include <string>

#include "bake/furniture/brush.h"
#include "bake/furniture/piece.h"

namespace lunora::bake::furniture {

/// The SVG that stands in the room, with its shadow and with its pivot on the front corner of its
/// first cell. A wall piece comes out for the left wall. Throws if a solid leaves the footprint.
std::string RoomSprite(const Piece& piece, const Drawing& drawing);

/// The drawing fitted into a square SVG of `side` pixels.
std::string Icon(const Piece& piece, const Drawing& drawing, int side);

}  // namespace lunora::bake::furniture
