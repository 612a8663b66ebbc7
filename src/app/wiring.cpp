#include "app/wiring.h"

namespace lunora::app {

void Wiring::Awake() {
  Singleton::Awake();
}

}  // namespace lunora::app
