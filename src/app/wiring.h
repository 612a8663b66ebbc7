#pragma once

#include "foundation/frame/singleton.h"

namespace lunora::app {

/// Connects the signals by which a lower folder reaches a higher one. It is made after all the
/// other lasting managers.
class Wiring : public Singleton<Wiring> {
 private:
  void Awake() override;
};

}  // namespace lunora::app
