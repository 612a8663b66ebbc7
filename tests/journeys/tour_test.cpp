#include "playtest/tour/tour.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "playtest/temporary_folder.h"

namespace lunora::playtest {
namespace {

using Tour = testing::TestWithParam<std::string_view>;

TEST_P(Tour, ReachesItsEndAndFindsNothingTooSmall) {
  const TemporaryFolder folder;
  const Json report = WalkLeg(GetParam(), {.size = {320, 180}}, folder.Path());
  ASSERT_TRUE(report["ok"]) << report;
  EXPECT_THAT(report["flaws"], testing::IsEmpty());
  EXPECT_TRUE(exists(folder.Path() / (report["pictures"].at(0).get<std::string>() + ".png")));
}

INSTANTIATE_TEST_SUITE_P(Legs, Tour, testing::ValuesIn(TourLegs()),
                         [](const auto& leg) { return std::string(leg.param); });

// The tutorial's talk finds its own place beside what it explains, which differs with the shape.
using TutorialTour = testing::TestWithParam<glm::ivec2>;

TEST_P(TutorialTour, CoversNothingAtAnyShape) {
  const TemporaryFolder folder;
  const Json report = WalkLeg("tutorial", {.size = GetParam()}, folder.Path());
  ASSERT_TRUE(report["ok"]) << report;
  EXPECT_THAT(report["flaws"], testing::IsEmpty());
}

// A toast finds its place over the popup in front, whose texts lie elsewhere at each shape.
using ArrivalTour = TutorialTour;

TEST_P(ArrivalTour, CoversNothingAtAnyShape) {
  const TemporaryFolder folder;
  const Json report = WalkLeg("arrival", {.size = GetParam()}, folder.Path());
  ASSERT_TRUE(report["ok"]) << report;
  EXPECT_THAT(report["flaws"], testing::IsEmpty());
}

const auto kShapes = testing::Values(glm::ivec2(256, 192), glm::ivec2(420, 180));
const auto kShapeName = [](const auto& shape) {
  return fmt::format("{}x{}", shape.param.x, shape.param.y);
};
INSTANTIATE_TEST_SUITE_P(Shapes, TutorialTour, kShapes, kShapeName);
INSTANTIATE_TEST_SUITE_P(Shapes, ArrivalTour, kShapes, kShapeName);

}  // namespace
}  // namespace lunora::playtest
