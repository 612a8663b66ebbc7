#pragma once

#include "match3/board/item.h"

namespace lunora::match3 {

/// Launches `count` planes from `from`, each to the cell where it helps most. A `cargo` is a stripe
/// or a paint bomb that goes off there.
void GeneratePlane(const Item& from, int count, ItemsTypes cargo = ItemsTypes::NONE);

/// Launches one, and destroys `from` and the pieces beside it.
void DestroyPlane(Item& from, ItemsTypes cargo = ItemsTypes::NONE);

}  // namespace lunora::match3
