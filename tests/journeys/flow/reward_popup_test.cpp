/*
 * Shows the reward popup directly with made-up prizes and checks what it displays, which buttons
 * it offers and which callbacks it runs. Prizes numbers its tiles by quantity, so that Quantities,
 * which reads the tiles back from any part of the popup, reveals both their number and their
 * order. The popup is reached through its Instance throughout, so one showing can leave traces in
 * the next.
 */
#include "engine/resources/resources.h"
#include "foundation/hud/hud_manager.h"
#include "foundation/tutorial/basic_tutorial_manager.h"
#include "journeys/flow/flow_journey.h"
#include "meta/reward/popup_reward_receiving_manager.h"

namespace lunora::playtest {
namespace {

using Popup = meta::PopupRewardReceivingManager;
using Type = Popup::Type;
using testing::ElementsAre;
using testing::IsEmpty;

class RewardPopup : public FlowJourney {
 protected:
  void SetUp() override { GoHome(); }

  /// Prizes with the quantities 1 to `count`.
  static std::vector<meta::RewardDisplayItem> Prizes(int count) {
    std::vector<meta::RewardDisplayItem> prizes;
    for (int i = 1; i <= count; ++i) {
      // Numbered from 1, so a missing, repeated or misplaced tile can be told by its text.
      prizes.push_back({Resources::LoadSprite("Icons/gem"), std::to_string(i), ""});
    }
    return prizes;
  }

  static std::vector<std::string> Quantities(const GameObject& row) {
    std::vector<std::string> shown;
    for (const auto* tile : row.GetAllInChildren<meta::ItemReceivingController>()) {
      shown.push_back(tile->textQuantity->text);
    }
    return shown;
  }
};

TEST_F(RewardPopup, FillsTwoRowsAndReusesThemForFewerPrizes) {
  Popup::Show(Prizes(10), Type::RANK_REWARD, {}, {}, true, "You ranked 1");
  Run("until OnPointerClick\nwait 1");
  // Ten prizes are one more than the first row takes: nine stay there and the tenth goes to the
  // second.
  EXPECT_EQ(Quantities(*Popup::Instance()->listItemHolder).size(), 9u);
  EXPECT_THAT(Quantities(*Popup::Instance()->secondListItemHolder), ElementsAre("10"));
  EXPECT_THAT(Popup::Instance()->leaderboardContent->text, testing::StartsWith("You ranked 1 "));
  // The flag that offers the doubling in the next test is set here too, but this is a rank reward
  // with no callback for it.
  EXPECT_FALSE(Offers("doubleRewardBtn"));

  Run("tap OnPointerClick");
  Popup::Show(Prizes(3), Type::RECEIVE_REWARD);
  // Reads the whole popup and not one row, so any tile left over from the ten would show up.
  EXPECT_THAT(Quantities(Popup::Instance()->Object()), ElementsAre("1", "2", "3"));
}

TEST_F(RewardPopup, DoublesOnceForAWatchedAd) {
  int closed = 0;
  int doubled = 0;
  Popup::Show(
      Prizes(2), Type::RECEIVE_REWARD, [&] { ++closed; }, [&] { ++doubled; }, true);
  Press("doubleRewardBtn");
  Run("tap SkipAd");
  // A skipped ad doubles nothing, and the button must stay for the next try.
  EXPECT_EQ(doubled, 0);

  WatchAd("doubleRewardBtn");
  EXPECT_THAT(Quantities(Popup::Instance()->Object()), ElementsAre("2", "1", "1"));
  EXPECT_FALSE(Offers("doubleRewardBtn"));
  Run("tap OnPointerClick");
  EXPECT_EQ(doubled, 1);
  // The doubling does not count as a closing, and the tap that closes runs the callback just once.
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(HUDManager::Instance()->Object().IsActive());
}

TEST_F(RewardPopup, AShowingThatIsReplacedCountsAsClosed) {
  int closed = 0;
  for (int showing = 0; showing < 2; ++showing) {
    // The second showing comes while the first is still open, with no tap between. The first must
    // report its closing then, and the tap below closes the second, which makes two.
    Popup::Show(Prizes(1), Type::RECEIVE_REWARD, [&] { ++closed; });
    Run("wait 1");
  }
  Run("tap OnPointerClick");
  EXPECT_EQ(closed, 2);
}

TEST_F(RewardPopup, APurchaseLeadsToTheInventoryOrInTheTutorialOutOfTheShop) {
  const meta::RewardDisplayItem bed{nullptr, "", "Bed"};
  Popup::Show({bed}, Type::RECEIVE_ITEM_BOUGHT);
  Run("until ButtonRightEvent");
  EXPECT_TRUE(Shows("You bought Bed "));
  Run("tap ButtonRightEvent\nuntil PopupMyInventory");
  Press("closeButton");

  // Asked for while the shop is still opening, it has to wait its turn.
  Press("shopBtn");
  Run("until PopupShop");
  BasicTutorialManager::Instance()->isOnTutorial = true;
  // Proves that the shop has not finished opening; otherwise the showing below would not have to
  // wait.
  ASSERT_TRUE(Popups::popupOpening());
  Popup::Show({bed}, Type::RECEIVE_ITEM_BOUGHT);
  Run("until OnPointerClick 1");
  EXPECT_FALSE(Offers("ButtonRightEvent"));
  Run("tap OnPointerClick\nwait 1");
  // In the tutorial the one tap takes away the shop as well as the reward.
  EXPECT_THAT(State("/popups"), IsEmpty());
}

}  // namespace
}  // namespace lunora::playtest
