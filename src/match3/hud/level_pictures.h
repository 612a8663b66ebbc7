#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace lunora::match3 {

/// Which of `pictures` backdrops `level` has, when each serves `levelsEach` and the last stays on.
int BackgroundIndex(int level, int levelsEach, int pictures);

/// Gives the image on its object the backdrop of the level being played.
class Background : public Component {
 public:
  /// By resource path: a backdrop is large, so only the one that shows is loaded.
  std::vector<std::string> pictures;
  int changeBackgoundEveryLevels = 20;

 private:
  /// Not `OnEnable`, at which the controller may not have read its level yet.
  void Start() override;
};

/// Covers `parent` with that backdrop.
GameObject& AddLevelBackdrop(GameObject& parent, std::string name);

/// Has the image on its object say whether the level counts moves or time.
class MovesLabel : public Component {
 public:
  /// For a move limit, and for a time limit.
  std::array<SpritePtr, 2> sprites;

  void Reset();

 protected:
  void OnEnable() override;
  void OnDisable() override { levelLoaded_.Reset(); }

 private:
  Subscription levelLoaded_;
};

}  // namespace lunora::match3
