#pragma once

#include "match3/board/item.h"

namespace lunora::match3 {

/// Swaps two neighbours, and then sets off what that makes or slides them back. It must not run on
/// either piece, as both may be destroyed before it ends.
Routine Switching(Ref<Item> dragged, Ref<Item> partner);

}  // namespace lunora::match3
