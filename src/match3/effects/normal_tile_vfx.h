#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace lunora::match3 {

/// The burst of a plain piece, which has more to it when the cart ran the piece over.
class NormalTileVFX : public Component {
 public:
  std::vector<Ref<GameObject>> cartComponent;

  void Setup(bool isCart) {
    for (const auto& part : cartComponent) part->SetActive(isCart);
  }
};

}  // namespace lunora::match3
