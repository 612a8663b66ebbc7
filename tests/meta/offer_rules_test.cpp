/*
 * Checks which plans the offer tab lists and in what order, and how a plan's rewards are split
 * between a fixed number of slots and an overflow list.
 */
#include "meta/offers/offer_rules.h"

#include <gmock/gmock.h>

namespace lunora::meta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(OfferRules, TheSeasonsBundlesComeFirst) {
  std::vector<IAPPlan> plans;
  for (const char* id :
       {"offer_a", "gold_1", "halloween.offer", "offer_hearts", "offer_b", "offer_halloweendeco"}) {
    plans.push_back({.iapId = id});
  }
  // Both groups keep the order of the plans; `gold_1` and `offer_hearts` are left out.
  EXPECT_THAT(OfferTabProducts(plans),
              ElementsAre("halloween.offer", "offer_halloweendeco", "offer_a", "offer_b"));
}

TEST(OfferRules, RewardsThatDoNotFitGoBehindMore) {
  using enum RewardGroupType;
  const IAPPlan plan{.item = {{Booster, 0, 1}, {Booster, 2, 2}, {Bonus, 2, 3}},
                     .furniture = {{0, "a.bed", 4}}};
  const RewardTexts fitting = DescribeRewards(plan, 4);
  EXPECT_THAT(fitting.slots,
              ElementsAre("<size=50><sprite name=\"hammer\"></size>\n x1", HasSubstr("cart"),
                          HasSubstr("rainbow"), HasSubstr("A.BED.A.1")));
  EXPECT_THAT(fitting.overflow, IsEmpty());

  // The "More" entry uses a slot itself, so four rewards in three slots show two and push two into
  // the overflow, not one.
  const RewardTexts crowded = DescribeRewards(plan, 3);
  EXPECT_THAT(crowded.slots, ElementsAre(fitting.slots[0], fitting.slots[1], HasSubstr("More")));
  EXPECT_THAT(crowded.overflow, ElementsAre(fitting.slots[2], fitting.slots[3]));
}

}  // namespace
}  // namespace lunora::meta
