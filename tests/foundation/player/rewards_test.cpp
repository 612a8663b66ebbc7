/*
 * Checks two decisions about rewards: what granting an item changes in the player's record, and
 * which offer to show after a level. The grants are compared as JSON of the whole record, so a
 * change to an unrelated field fails too. Offers are compared by their iapId, with an empty one
 * for no offer.
 */
#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "foundation/player/item_grants.h"
#include "foundation/player/offer_choice.h"
#include "foundation/player/user_data_json.h"

namespace lunora {
namespace {

TEST(ItemGrants, ChangeOnlyWhatTheirKindNames) {
  using enum RewardGroupType;
  constexpr int64_t kNow = 1000;
  const UserDataOOP before{
      .unlimitedLive = kNow + 5,
      .bonusData = {{.type = ItemsTypes::VERTICAL_STRIPPED, .num = 1, .unlimitedUntil = 99999},
                    {.type = ItemsTypes::PAINTBOMB, .num = 1}},
      .boosterData = {{BoostType::Cart, 2}, {BoostType::Hammer, 7}}};
  // Boosters are found by type, not position: item 0 is Hammer in row 1, 7 + 3 = 10. Periods are
  // in minutes. Lives extend the 5 s still left, 5 + 120 = 125, whereas the rocket's period counts
  // from now and replaces 99999. Sums stop at INT_MAX.
  const struct {
    BonusReward reward;
    const char* changed;
    int64_t to;
  } cases[] = {{{Booster, 0, 3}, "/boosterData/1/num", 10},
               {{Booster, 2, -5}, "/boosterData/0/num", -3},
               {{Booster, 0, INT_MAX}, "/boosterData/1/num", INT_MAX},
               {{Bonus, 1, 3}, "/bonusData/1/num", 4},
               {{UnlimitedLives, 0, 2}, "/unlimitedLive", kNow + 125},
               {{UnlimitedRocket, 0, 30}, "/bonusData/0/unlimitedUntil", kNow + 1800},
               {{UnlimitedBomb, 0, 1}, "/bonusData/1/unlimitedUntil", kNow + 60},
               {{UnlimitedRainbow, 0, 1}},
               {{Booster, 1, 1}},
               {{Bonus, 2, 1}},
               {{Bonus, -1, 1}}};
  for (const auto& c : cases) {
    auto expected = nlohmann::json::parse(WriteUserData(before));
    // The last four cases name no path: the record has no row for them, so it stays as it was,
    // though GrantItem still returns true.
    if (c.changed) expected[nlohmann::json::json_pointer(c.changed)] = c.to;
    UserDataOOP record = before;
    EXPECT_TRUE(GrantItem(record, c.reward, kNow));
    EXPECT_EQ(nlohmann::json::parse(WriteUserData(record)), expected);
  }
}

TEST(OfferChoice, HelpsAfterALostLevelAndDecoratesOtherwise) {
  const IAPPlan hearts{.iapId = "offer_hearts"};
  const IAPPlan help{.iapId = "x.halloween.offer"};
  const IAPPlan deco{.iapId = "offer.halloweendeco"};
  const struct {
    std::vector<IAPPlan> plans;
    bool lost;
    int lives;
    // After a loss with no lives left just the hearts offer will do, and without it there is none.
    // With lives left help comes first, then decoration. Both of those ids contain "halloween", so
    // the order of the plans must not decide.
    std::string offer;
  } cases[] = {{{deco, help, hearts}, true, 0, hearts.iapId}, {{deco, help}, true, 0, ""},
               {{deco, help, hearts}, true, 2, help.iapId},   {{deco, hearts}, true, 2, deco.iapId},
               {{hearts, help, deco}, false, 0, deco.iapId},  {{hearts, help}, false, 5, ""}};
  for (const auto& c : cases) EXPECT_EQ(ChooseOffer(c.plans, c.lost, c.lives), c.offer);
}

}  // namespace
}  // namespace lunora
