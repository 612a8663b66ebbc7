/*
 * Gathers graphics once in `Start`, then writes the group's `alpha` over theirs in each
 * `LateUpdate`, replacing any opacity set on them earlier in the frame.
 */
#include "foundation/util/alpha_groups.h"

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"

namespace lunora::inline foundation {

void AlphaGroup::LateUpdate() {
  for (const Ref<Graphic>& member : members_) {
    if (member) member->color.a = alpha;
  }
}

void SpriteGroup::Start() {
  Collect<SpriteRenderer>();
  Collect<Label>();
}

void ParticleGroup::Start() {
  Collect<ParticleSystem>();
}

}  // namespace lunora::inline foundation
