#pragma once

#include <string>
#include <vector>

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_data.h"

namespace lunora::inline engine {

/// Draws and animates a cut-out figure, a pixel of its sprites to a unit of its object. That suits
/// a canvas as it is; in the world, scale the object down.
class Skeleton : public Graphic {
 public:
  float timeScale = 1;

  /// Reads the figure from the resource `path`. Its sprites' names are appended to `spriteFolder`.
  void Load(std::string_view path, std::string spriteFolder, std::string_view skin = "");
  void SetSkin(std::string_view skin);

  /// Starts an animation in place of the last. One that does not loop holds its last pose.
  void Play(std::string_view animation, bool loop);
  const std::string& Playing() const { return playing_; }

 private:
  void Update() override;
  void Draw(Painter& painter) const override;

  SkeletonData data_;
  std::string spriteFolder_;
  std::vector<SpritePtr> sprites_;
  std::string playing_;
  bool loops_ = false;
  float time_ = 0;
};

}  // namespace lunora::inline engine
