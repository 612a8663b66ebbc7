#include "playtest/tour/tour.h"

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

}  // namespace
}  // namespace lunora::playtest
