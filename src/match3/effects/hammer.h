#pragma once

#include "engine/scene/component.h"

namespace lunora::match3 {

/// The hammer booster's effect, which tells the level when its blow lands.
class Hammer : public Component {
 public:
  void HammerDown();
};

}  // namespace lunora::match3
