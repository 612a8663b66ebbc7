/*
 * Loads a figure with one skin's sprites, advances a clock and paints the posed parts. `SetSkin`
 * fills `sprites_` with one entry per part, in the order of `data_.parts`, and `Draw` relies on
 * that to find each sprite's bone by index. `Update` only adds time: `Draw` works out the whole
 * pose from `time_` afresh.
 */
#include "engine/skeleton/skeleton.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/painter.h"
#include "engine/resources/resources.h"

namespace lunora::inline engine {

void Skeleton::Load(std::string_view path, std::string spriteFolder, std::string_view skin) {
  const std::optional<std::string> text = Resources::Text(path);
  // A missing resource leaves a figure without parts, which draws nothing.
  data_ = text ? SkeletonData::Parse(*text) : SkeletonData();
  spriteFolder_ = std::move(spriteFolder);
  SetSkin(skin);
}

void Skeleton::SetSkin(std::string_view skin) {
  sprites_.clear();
  for (const SkeletonData::Part& part : data_.parts) {
    // A part "{skin}_arm" in the folder "hero/" with the skin "red" loads "hero/red_arm".
    const std::string name = fmt::format(fmt::runtime(part.sprite), fmt::arg("skin", skin));
    sprites_.push_back(Resources::LoadSprite(spriteFolder_ + name));
  }
}

void Skeleton::Play(std::string_view animation, bool loop) {
  // An unknown name is stored all the same, and `Draw` then shows the rest pose.
  if (!data_.animations.contains(animation)) Log::Warn("No animation named {}", animation);
  playing_ = animation;
  loops_ = loop;
  time_ = 0;
}

void Skeleton::Update() {
  time_ += Time::Delta() * timeScale;
}

void Skeleton::Draw(Painter& painter) const {
  const SkeletonData::Animation atRest;
  const auto found = data_.animations.find(playing_);
  const SkeletonData::Animation& animation =
      found == data_.animations.end() ? atRest : found->second;
  const float cycles = time_ / animation.duration;
  // With a duration of 0.5, 3 repeats and 1.6 seconds gone, `cycles` is 3.2: a single playing has
  // ended and holds phase 1, while a loop goes on at phase 0.2.
  const bool ended = !loops_ && cycles >= static_cast<float>(animation.repeat);
  const std::vector<BonePose> poses = data_.Pose(animation, ended ? 1 : glm::fract(cycles));

  for (std::size_t i = 0; i < sprites_.size(); ++i) {
    // Empty entries are skipped here and not dropped from the list, which would shift the indices.
    if (!sprites_[i]) continue;
    const BonePose& pose = poses[data_.parts[i].bone];
    const Vec2 scale = pose.scale * sprites_[i]->pixelsPerUnit;
    painter.Paint(*this, *sprites_[i], sprites_[i]->Bounds(),
                  Affine::From(pose.position, pose.rotation, scale));
  }
}

}  // namespace lunora::inline engine
