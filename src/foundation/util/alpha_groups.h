#pragma once

#include <vector>

#include "engine/render/graphic.h"
#include "engine/scene/component.h"

namespace lunora::inline foundation {

/// Holds the opacity of several graphics at one value, whatever their colours.
class AlphaGroup : public Component {
 public:
  float alpha = 1;

 protected:
  /// Takes in the active `T`s on and below the object.
  template <class T>
  void Collect() {
    for (T* graphic : Object().GetAllInChildren<T>()) members_.emplace_back(graphic);
  }

 private:
  void LateUpdate() override;

  std::vector<Ref<Graphic>> members_;
};

/// The sprites and the texts that are on and below its object when it starts.
class SpriteGroup : public AlphaGroup {
 private:
  void Start() override;
};

/// The particle systems that are on and below its object when it starts.
class ParticleGroup : public AlphaGroup {
 private:
  void Start() override;
};

}  // namespace lunora::inline foundation
