#pragma once

#include "match3/board/item.h"

namespace lunora::match3 {

/// Sets off what two pieces make together, from the cell that `dragged` has just been swapped
/// into. Nothing happens unless both are specials or one is a rainbow.
Routine FireCombination(Ref<Item> dragged, Ref<Item> partner);

}  // namespace lunora::match3
