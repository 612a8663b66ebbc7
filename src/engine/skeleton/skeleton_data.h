#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vec.h"

namespace lunora::inline engine {

/// Where a bone stands, in the skeleton's own space.
struct BonePose {
  Vec2 position{0};
  /// Degrees anticlockwise.
  float rotation = 0;
  Vec2 scale{1};
};

/// A cut-out figure: a tree of bones, the pictures pinned to them, and their animations. The file
/// format is in docs/assets.md.
struct SkeletonData {
  struct Bone {
    /// Parents come before their children.
    std::optional<std::size_t> parent;
    BonePose rest;
  };

  struct Part {
    std::size_t bone = 0;
    /// "{skin}" in it stands for the name of the skin that is worn.
    std::string sprite;
  };

  /// One bone's motion. Each list holds keys spread evenly over a cycle, and may be empty.
  struct Track {
    std::size_t bone = 0;
    std::vector<float> x, y, rotate, scaleX, scaleY;
  };

  struct Animation {
    /// Seconds of one cycle.
    float duration = 1;
    /// The cycles of one playing.
    int repeat = 1;
    std::vector<Track> tracks;
  };

  /// Throws when the text is malformed or names a bone that it has not declared.
  static SkeletonData Parse(std::string_view json);

  /// The pose of every bone, `phase` (0 to 1) of the way through a cycle of `animation`.
  std::vector<BonePose> Pose(const Animation& animation, float phase) const;

  std::vector<Bone> bones;
  /// From back to front.
  std::vector<Part> parts;
  std::map<std::string, Animation, std::less<>> animations;
};

}  // namespace lunora::inline engine
