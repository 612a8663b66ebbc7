#include <gmock/gmock.h>

#include <random>

#include "bake/sprites/outline.h"
#include "bake/sprites/packing.h"
#include "bake/sprites/svg.h"

namespace lunora::bake {
namespace {

using testing::ElementsAre;

TEST(Outline, FollowsEachIslandAndIgnoresHolesShadowsAndSpecks) {
  constexpr auto kPicture = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
    <path d="M0 0H40V40H0Z M5 5V35H35V5Z"/> <rect x="15" y="15" width="10" height="10"/>
    <path d="M50 10H60V30H100V40H50Z"/>
    <rect y="80" width="100" height="20" opacity="0.3"/> <rect y="60" width="3" height="3"/>
  </svg>)";
  EXPECT_THAT(TraceOutline(RenderSvg(kPicture, {100, 100})),
              ElementsAre(Polygon{{0, 0}, {40, 0}, {40, 40}, {0, 40}},
                          Polygon{{50, 10}, {60, 10}, {60, 30}, {100, 30}, {100, 40}, {50, 40}}));
}

TEST(Packing, PlacesEverySpriteOnceAndApartOnTightPages) {
  std::mt19937 random(1);
  std::uniform_int_distribution side(20, 400);
  std::vector<Point> sizes(500);
  for (Point& size : sizes) size = {side(random), side(random)};

  std::vector<int> timesPlaced(sizes.size());
  double spriteArea = 0;
  double pageArea = 0;
  for (const Page& page : PackSprites(sizes)) {
    EXPECT_LE(std::max(page.size.x, page.size.y), 4096);
    pageArea += page.size.x * page.size.y;
    for (const auto& [sprite, corner] : page.places) {
      ++timesPlaced[sprite];
      spriteArea += sizes[sprite].x * sizes[sprite].y;
      const Point end = corner + sizes[sprite] + Point{kPadding, kPadding};
      EXPECT_TRUE(end.x <= page.size.x && end.y <= page.size.y);
      const auto overlaps = [&](const Page::Place& other) {
        const Point start = other.corner - Point{kPadding, kPadding};
        const Point last = other.corner + sizes[other.sprite];
        return start.x < end.x && start.y < end.y && corner.x < last.x && corner.y < last.y;
      };
      EXPECT_EQ(std::ranges::count_if(page.places, overlaps), 1) << "only itself";
    }
  }
  EXPECT_THAT(timesPlaced, testing::Each(1));
  EXPECT_GT(spriteArea / pageArea, 0.8);
}

}  // namespace
}  // namespace lunora::bake
