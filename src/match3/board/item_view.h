#pragma once

#include "engine/scene/game_object.h"

namespace lunora::match3 {

class Item;

/// A piece, with the clips "rest", "appear", "stop", "tip", "swing", "charge" and "destroy".
void BuildItem(GameObject& object);

/// Has a paint bomb throb whenever one of its clips has ended.
void AddBombIdle(Item& bomb);

/// The tag on a piece that carries extra seconds, with the clip "5secfly".
void BuildTimeBonus(GameObject& object);

}  // namespace lunora::match3
