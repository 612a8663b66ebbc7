/*
 * Forwards the blow to the level manager, which must exist by then.
 */
#include "match3/effects/hammer.h"

#include "match3/level/level_manager.h"

namespace lunora::match3 {

void Hammer::HammerDown() {
  LevelManager::Instance()->HammerDown();
}

}  // namespace lunora::match3
