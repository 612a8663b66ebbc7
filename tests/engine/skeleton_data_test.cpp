/*
 * Parses small skeletons from JSON and checks the poses computed from them. Bones are indexed in
 * the order of the list, in which a parent has to stand before its children.
 */
#include "engine/skeleton/skeleton_data.h"

#include <gtest/gtest.h>

namespace lunora {
namespace {

TEST(SkeletonData, AChildIsCarriedByItsParentsTurnAndStretch) {
  const auto data = SkeletonData::Parse(R"({
    "bones": [{"name": "arm", "at": [0, 10]}, {"name": "paw", "parent": "arm", "at": [20, 0]}],
    "parts": [],
    "animations": {"wave": {"duration": 1, "bones": {
      "arm": {"rotate": [0, 90, 0], "scaleX": [1, 2, 1]}, "paw": {"rotate": [5]}}}}})");
  const auto& wave = data.animations.at("wave");

  // Halfway, the arm is turned by 90 and stretched by 2: the paw's offset (20, 0) becomes (40, 0),
  // then (0, 40), and the arm's own (0, 10) makes it (0, 50). The rotations add up, 90 + 5.
  const BonePose raised = data.Pose(wave, 0.5F)[1];
  EXPECT_LT(glm::distance(raised.position, Vec2(0, 50)), 1e-3F);
  EXPECT_FLOAT_EQ(raised.rotation, 95);
  EXPECT_FLOAT_EQ(data.Pose(wave, 0.25F)[0].rotation, 45);
  EXPECT_EQ(data.Pose(wave, 1)[1].position, Vec2(20, 10));
}

TEST(SkeletonData, RefusesABoneWhoseParentComesLater) {
  EXPECT_ANY_THROW(SkeletonData::Parse(R"({
    "bones": [{"name": "paw", "parent": "arm"}, {"name": "arm"}], "parts": [], "animations": {}})"));
}

}  // namespace
}  // namespace lunora
