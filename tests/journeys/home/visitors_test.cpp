/*
 * Follows a visitor at the house from arrival to departure, and checks separately what an ad adds
 * to the gift. The reward settings are changed first, because the amounts expected are worked out
 * from them.
 */
#include "engine/scene/find.h"
#include "foundation/config/game_data_manager.h"
#include "home/visitors/npc_manager.h"
#include "journeys/home/home_journey.h"

namespace lunora::playtest {
namespace {

using Visitors = HomeJourney;

TEST_F(Visitors, OneWavesAtTheHouseLeavesAGiftAndGoesHome) {
  GameDataManager::Instance()->GameConfigData.npcReward = {.goldCount = 25, .probability = 1};
  ASSERT_TRUE(Player().RunUntil([] { return Find::First<home::NPC>() != nullptr; }));
  const Ref<home::NPC> visitor = Find::First<home::NPC>();

  ASSERT_TRUE(Player().RunUntil([&] { return visitor->back->Playing() == "hand"; }));
  const Vec2 stop = visitor->Object().position;
  Player().Wait(1);
  EXPECT_EQ(visitor->Object().position, stop);
  EXPECT_FALSE(visitor->front->Object().IsActive());

  const int gold = User().Gold();
  Player().Tap(visitor->reward->ScreenPosition());
  Press("OnClaimClicked");
  Player().Wait(0.5);
  EXPECT_EQ(User().Gold(), gold + 25);
  EXPECT_THAT(State("/popups"), testing::IsEmpty());
  EXPECT_FALSE(visitor->reward->IsActive());

  // Holds the last place where the visitor was still active, as the condition below notes the
  // position each time it is asked. It starts at the stop in case the visitor is gone at the first
  // look.
  Vec2 last = stop;
  EXPECT_TRUE(Player().RunUntil([&] {
    if (!visitor->Object().IsActive()) return true;
    last = visitor->Object().position;
    EXPECT_FALSE(home::CurrentRoomSize().FloorContains(home::kRoomGrid.WorldToCell(last)));
    return false;
  }));
  EXPECT_LT(glm::distance(last, home::NPCManager::Instance()->fromLeft->endPoint), 1);
}

TEST_F(Visitors, AnAdTriplesTheGift) {
  GameDataManager::Instance()->GameConfigData.npcReward.goldCount = 25;
  Menu().OnClickNPCReward();
  Press("OnAdsButtonClicked");
  EXPECT_TRUE(Player().RunUntil([&] { return State("/popups").empty(); }));
  // Three times 25, on a purse that starts empty.
  EXPECT_EQ(User().Gold(), 75);
}

}  // namespace
}  // namespace lunora::playtest
