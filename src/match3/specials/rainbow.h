#pragma once

#include "match3/board/item.h"

namespace lunora::match3 {

/// Fires `rainbow`, if it is one. With a plain partner it clears that colour; with a special it
/// turns a colour into that special; with another rainbow it clears the board, outwards from its
/// own column.
void CheckRainbow(Item& rainbow, Item& partner);

/// A rainbow that was hit, and not swapped, takes a plain piece beside it for its partner.
void FireLoneRainbow(Item& rainbow);

}  // namespace lunora::match3
