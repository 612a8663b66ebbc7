#pragma once

#include "match3/board/item.h"

/// What stripes and paint bombs clear. Ingredients are spared by all of them.
namespace lunora::match3 {

/// Sets off the special that `item` is, once it has been destroyed. Any other piece does nothing.
void FireSpecial(Item& item);

/// Shows a stripe's line through the world point `at`.
void StrippedShow(Vec2 at, bool horizontal);
void ShowBombEffect(Vec2 at);

/// Clears the row of `from`, outwards from it; or from the left, for the cart.
void DestroyHorizontal(const Item& from, bool cart = false);
/// Clears the column of `from`, outwards from it; or all at once, into `magnet`.
void DestroyVertical(const Item& from, Ref<GameObject> magnet = {});
void DestroyPaintBomb(const Item& bomb);
/// The blast of two bombs that were swapped into each other at `centre`.
void DestroyDoublePaintBomb(const Square& centre);

/// The same blasts from a cell, each after a wind-up of its own.
void DestroyHorizontal(const Square& from);
void DestroyVertical(const Square& from);
void DestroyPaintBomb(const Square& centre);

}  // namespace lunora::match3
