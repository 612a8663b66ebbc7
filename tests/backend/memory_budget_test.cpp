#include "backend/server/memory_budget.h"

#include <gmock/gmock.h>

#include <memory>
#include <vector>

namespace lunora::backend::server {
namespace {

using Held = MemoryBudget::Share::Held;

TEST(MemoryBudget, WaitsNearItsBoundAndCutsTheClientPastItsShareForOneWithinIt) {
  MemoryBudget budget(100);
  std::vector<std::string> cut;
  const auto share = [&](const std::string& client) {
    return std::make_unique<MemoryBudget::Share>(budget, client,
                                                 [&cut, client] { cut.push_back(client); });
  };
  const auto large = share("crowd");
  const auto small = share("crowd");
  EXPECT_EQ(large->Hold(60), Held::yes);
  EXPECT_EQ(small->Hold(30), Held::yes);
  // Alone, the crowd may have all, but no more.
  EXPECT_EQ(small->Hold(50), Held::no);
  bool ready = false;
  EXPECT_EQ(small->Hold(50, [&ready] { ready = true; }), Held::waiting);

  // A player within its share makes room: the crowd's largest part goes.
  const auto player = share("player");
  EXPECT_EQ(player->Hold(20), Held::yes);
  EXPECT_THAT(cut, testing::ElementsAre("crowd"));
  EXPECT_EQ(large->Hold(70), Held::no);
  EXPECT_FALSE(large->Force(70));
  EXPECT_FALSE(ready) << "the room went to the player, who made it";

  // Room that comes free goes to the one that waits.
  EXPECT_TRUE(player->Force(0));
  EXPECT_TRUE(ready);
  EXPECT_FALSE(small->StopWaiting());
  // Past its share, a client does not make room but waits.
  EXPECT_TRUE(player->Force(40));
  EXPECT_EQ(player->Hold(60, [] {}), Held::waiting);
  EXPECT_TRUE(player->StopWaiting());
  EXPECT_THAT(cut, testing::ElementsAre("crowd"));
}

}  // namespace
}  // namespace lunora::backend::server
