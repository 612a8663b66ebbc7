#pragma once

#include "engine/render/sprite_renderer.h"
#include "match3/rules/target_object.h"

namespace lunora::match3 {

/// Offers a destroyed `thing` to the open goals, and flies a copy of its `picture` to the icon of
/// each one that takes it. With a `magnet`, another copy flies into that.
void CheckCollectedTarget(const Collected& thing, const SpriteRenderer& picture,
                          Ref<GameObject> magnet);

}  // namespace lunora::match3
