/*
 * Reads a figure from JSON and computes its poses. `Parse` notes each bone's index under its name,
 * so that parts and tracks can refer to bones by index alone. `Pose` starts from the rest poses,
 * applies the tracks while each bone is still relative to its parent, and then carries parents
 * over to children in one forward pass. That pass works because `Parse` accepts as a parent only a
 * bone that it has already read.
 */
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

namespace lunora::inline engine {
namespace {

using BoneIndices = std::map<std::string, std::size_t>;

// An absent key gives `fallback` for both numbers, so callers pass 0 for a position and 1 for a
// scale.
Vec2 ReadPair(const nlohmann::json& object, const char* key, float fallback) {
  const auto pair = object.value(key, std::array{fallback, fallback});
  return {pair[0], pair[1]};
}

SkeletonData::Animation ReadAnimation(const nlohmann::json& json, const BoneIndices& indices) {
  SkeletonData::Animation animation{json.at("duration"), json.value("repeat", 1)};
  // `Skeleton::Draw` divides by the duration, so zero must not get through.
  if (animation.duration <= 0) throw std::invalid_argument("An animation needs a duration");
  for (const auto& track : json.at("bones").items()) {
    const auto keys = [&](const char* name) {
      return track.value().value(name, std::vector<float>());
    };
    animation.tracks.push_back({indices.at(track.key()), keys("x"), keys("y"), keys("rotate"),
                                keys("scaleX"), keys("scaleY")});
  }
  return animation;
}

/// Eases from key to key, so that three keys already make a pendulum's swing.
float Sample(const std::vector<float>& keys, float phase, float fallback) {
  // The fallback is the value that changes nothing: 0 where `Pose` adds, 1 where it multiplies.
  if (keys.empty()) return fallback;
  const std::size_t last = keys.size() - 1;
  // Keys -10, 10, -10 at phase 0.125 give place 0.25 between the first two; smoothstep turns that
  // into 0.156, and the result is about -6.9. At phase 1 the place is the last key itself, and the
  // `min` below keeps its neighbour inside the list.
  const float place = std::clamp(phase, 0.0F, 1.0F) * static_cast<float>(last);
  const auto key = static_cast<std::size_t>(place);
  return Lerp(keys[key], keys[std::min(key + 1, last)],
              glm::smoothstep(0.0F, 1.0F, glm::fract(place)));
}

// Takes `child` from its parent's space into the space that `parent` is in. With the parent at
// (10, 0), turned by 90 and scaled by 2, a child at (3, 0) has the offset (6, 0) and lands at (10,
// 6).
BonePose Attach(const BonePose& parent, const BonePose& child) {
  const Vec2 offset = child.position * parent.scale;
  const Vec2 axis = Direction(parent.rotation);
  return {parent.position + axis * offset.x + Vec2(-axis.y, axis.x) * offset.y,
          parent.rotation + child.rotation, parent.scale * child.scale};
}

}  // namespace

SkeletonData SkeletonData::Parse(std::string_view json) {
  const auto file = nlohmann::json::parse(json);
  SkeletonData data;
  BoneIndices indices;
  for (const auto& bone : file.at("bones")) {
    Bone& added = data.bones.emplace_back();
    // `at` throws for a name not read yet. The bone's own name is added only after this, so it
    // can't be its own parent.
    if (bone.contains("parent")) added.parent = indices.at(bone["parent"]);
    added.rest = {ReadPair(bone, "at", 0), bone.value("rotate", 0.0F), ReadPair(bone, "scale", 1)};
    indices[bone.at("name")] = data.bones.size() - 1;
  }
  for (const auto& part : file.at("parts")) {
    data.parts.push_back({indices.at(part.at("bone")), part.at("sprite")});
  }
  for (const auto& animation : file.at("animations").items()) {
    data.animations[animation.key()] = ReadAnimation(animation.value(), indices);
  }
  return data;
}

std::vector<BonePose> SkeletonData::Pose(const Animation& animation, float phase) const {
  std::vector<BonePose> poses(bones.size());
  std::ranges::transform(bones, poses.begin(), &Bone::rest);
  for (const Track& track : animation.tracks) {
    BonePose& pose = poses[track.bone];
    pose.position += Vec2(Sample(track.x, phase, 0), Sample(track.y, phase, 0));
    pose.rotation += Sample(track.rotate, phase, 0);
    pose.scale *= Vec2(Sample(track.scaleX, phase, 1), Sample(track.scaleY, phase, 1));
  }
  for (std::size_t i = 0; i < bones.size(); ++i) {
    // Parents have lower indices, so the parent's entry is already in the skeleton's space here.
    if (bones[i].parent) poses[i] = Attach(poses[*bones[i].parent], poses[i]);
  }
  return poses;
}

}  // namespace lunora::inline engine
