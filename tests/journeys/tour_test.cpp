#include "playtest/tour/tour.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "playtest/temporary_folder.h"

namespace lunora::playtest {
namespace {

// Each leg in a landscape window and in two taller than wide, where the canvas is tall and the
// popups are enlarged: a phone held upright, and a window a little taller than wide.
using Tour = testing::TestWithParam<std::tuple<std::string_view, glm::ivec2>>;

TEST_P(Tour, ReachesItsEndAndFindsNothingTooSmall) {
  const auto& [leg, size] = GetParam();
  const TemporaryFolder folder;
  const Json report = WalkLeg(leg, {.size = size}, folder.Path());
  ASSERT_TRUE(report["ok"]) << report;
  EXPECT_THAT(report["flaws"], testing::IsEmpty());
  EXPECT_TRUE(exists(folder.Path() / (report["pictures"].at(0).get<std::string>() + ".png")));
}

std::string LegAndShape(const testing::TestParamInfo<Tour::ParamType>& info) {
  const auto& [leg, size] = info.param;
  return fmt::format("{}_{}x{}", leg, size.x, size.y);
}

INSTANTIATE_TEST_SUITE_P(Legs, Tour,
                         testing::Combine(testing::ValuesIn(TourLegs()),
                                          testing::Values(glm::ivec2(320, 180),
                                                          glm::ivec2(180, 390),
                                                          glm::ivec2(150, 190))),
                         LegAndShape);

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
