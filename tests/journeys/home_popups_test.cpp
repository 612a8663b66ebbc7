/*
 * Plays the popups of the home by their buttons, from shop and storage to chapters, ratings and
 * rewards. The tests arrange the player's record or the catalogue directly, tap as a player would,
 * and compare what the popups show with what the record holds. Popups are reached as single
 * instances, so a helper that reads one needs it opened first.
 */
#include <fmt/format.h>

#include "engine/device/storage.h"
#include "foundation/config/game_data_manager.h"
#include "foundation/tutorial/basic_tutorial_manager.h"
#include "home/chapters/popup_unlock_new_chapter.h"
#include "home/inventory/furn_inventory_item.h"
#include "home/inventory/popup_my_inventory.h"
#include "home/inventory/popup_receive_reward.h"
#include "home/menu/menu_manager.h"
#include "home/shop/popup_buy.h"
#include "home/shop/popup_furniture.h"
#include "home/shop/popup_shop.h"
#include "journeys/at_home.h"
#include "meta/prompts/popup_loading_scene.h"

namespace lunora::playtest {
namespace {

using namespace home;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class HomePopups : public AtHome {
 protected:
  void Tap(std::string_view button) { Run(fmt::format("until {0}\ntap {0}\nwait 0.5", button)); }

  static std::vector<std::string> OnSale() {
    std::vector<std::string> ids;
    for (const auto* row : PopupShop::Instance()->Object().GetAllInChildren<ShopFurnItem>()) {
      ids.push_back(row->Object().name);
    }
    return ids;
  }

  // Gives each row as its count and name, such as "2 cottage.bed", so a test checks the stacking
  // of equal pieces and their order at once.
  static std::vector<std::string> InStorage() {
    std::vector<std::string> rows;
    const GameObject& popup = PopupMyInventory::Instance()->Object();
    for (const auto* row : popup.GetAllInChildren<FurnInventoryItem>()) {
      rows.push_back(row->_furnQuantityTxt->text + " " + row->Object().name);
    }
    return rows;
  }

  // Leaves the purchase popup open over the shop if the gold covers one bed, which costs 100. With
  // less, the shop only says so, and a following tap on confirmBtn would wait in vain.
  void OpenTheBed(int gold) {
    User().SetGold(gold);
    Tap("shopBtn");
    Tap("cottage.bed");
  }
};

TEST_F(HomePopups, TheShopSellsWhatHasAPriceAndAnIconByCategory) {
  auto& catalogue = GameDataManager::Instance()->GameConfigData.listFurniture;
  // A bed by category with a price of 0, so the Bed tab would have to list it if prices were not
  // looked at.
  catalogue.push_back(std::make_shared<FurnitureOOP>(
      FurnitureOOP{.id = "cottage.stool", .type_name = FurnitureType::Bed, .costGold = 0}));
  Tap("shopBtn");
  EXPECT_THAT(OnSale(), Contains("cottage.rug"));
  Tap("Bed");
  EXPECT_THAT(OnSale(), Contains("cottage.bed"));
  EXPECT_THAT(OnSale(),
              Not(Contains(testing::AnyOf("cottage.rug", "cottage.stool", "seaside.bed"))));

  Tap("cottage.bed");
  EXPECT_TRUE(Shows("Not enough gold to buy this furniture"));
  EXPECT_FALSE(PopupBuy::IsOpen());
}

TEST_F(HomePopups, APurchaseIsPaidForReportedAndWaitsInStorage) {
  User().UserData.listFurniture.clear();
  OpenTheBed(250);
  Tap("increaseBtn");
  Tap("confirmBtn");
  // Two beds at 100 each out of 250.
  EXPECT_EQ(User().Gold(), 50);
  const auto& owned = User().UserData.listFurniture;
  ASSERT_EQ(owned.size(), 2u);
  EXPECT_NE(owned[0]->idUserFurn, owned[1]->idUserFurn);
  EXPECT_THAT(*Service<Storage>().Read(options.data / "analytics.jsonl"),
              HasSubstr("buy_furniture"));

  Tap("ButtonRightEvent");
  EXPECT_THAT(InStorage(), ElementsAre("2 cottage.bed"));
  Tap("cottage.bed");
  EXPECT_TRUE(MenuManager::Instance()->IsOnAdjustMode());
  Run("expect /popups []");
}

TEST_F(HomePopups, ExpandingStraightAfterAPurchaseClosesTheShopToo) {
  OpenTheBed(100);
  // The 100 gold pays for exactly one bed. ButtonRightEvent then opens storage while the shop is
  // still up, so expandBtn has more than its own popup to close.
  for (const char* button : {"confirmBtn", "ButtonRightEvent", "expandBtn"}) Tap(button);
  EXPECT_TRUE(MenuManager::Instance()->IsOnExpand());
  Run("expect /popups []");
}

// Popups at home close by their own buttons alone.
TEST_F(HomePopups, TheBackKeyClosesNoPopupAtHome) {
  OpenTheBed(100);
  Run("key Escape\nwait 0.5");
  EXPECT_THAT(State("/popups"), ElementsAre("PopupShop", "PopupBuy"));
  Tap("closeButton");
  Run("key Escape\nwait 0.5");
  EXPECT_THAT(State("/popups"), ElementsAre("PopupShop"));
}

TEST_F(HomePopups, TheCountStaysInBoundsAndWithinThePlayersMeans) {
  OpenTheBed(300);
  const PopupBuy& buy = *PopupBuy::Instance();
  // With 300 gold and beds at 100, three can be paid and four cannot. A count of 9999 is cut to
  // 20, which at 2000 gold is still too dear, and 0 is raised to 1.
  const struct {
    const char* typed;
    const char* shown;
    bool canPay;
  } cases[] = {{"3", "3", true}, {"4", "4", false}, {"9999", "20", false}, {"0", "1", true}};
  for (const auto& c : cases) {
    Run(fmt::format("tap inputField\ntype {}\nkey Return", c.typed));
    EXPECT_EQ(buy.countInput->inputField->Text(), c.shown);
    EXPECT_EQ(std::to_string(buy.countInput->Value()), c.shown);
    EXPECT_EQ(buy.confirmBtn->interactable, c.canPay) << c.typed;
  }

  const size_t owned = User().UserData.listFurniture.size();
  // The last case left one bed on order at 100. With the gold now one short, a tap must neither
  // take gold nor add a piece, whether or not the button was still live.
  User().SetGold(99);
  Tap("confirmBtn");
  EXPECT_EQ(User().Gold(), 99);
  EXPECT_EQ(User().UserData.listFurniture.size(), owned);
}

TEST_F(HomePopups, TheShopOffersOnlyBedsDuringTheTutorial) {
  BasicTutorialManager::Instance()->isOnTutorial = true;
  Tap("shopBtn");
  EXPECT_EQ(OnSale().at(0), "cottage.bed");
  EXPECT_THAT(OnSale(), Not(Contains("cottage.rug")));
  EXPECT_THAT(State("/buttons"), Not(Contains("All")));
}

TEST_F(HomePopups, StorageListsUnplacedPiecesThatItCanShow) {
  auto& owned = User().UserData.listFurniture;
  owned.clear();
  for (const char* id :
       {"cottage.stool", "cottage.rug", "cottage.stool", "seaside.bed", "gone.x"}) {
    User().AddNewFurniture(std::make_shared<UserFurnitureOOP>(UserFurnitureOOP{.id = id}));
  }
  User().AddNewFurnitureById("cottage.rug", 1);
  // The back of the list is the rug just added, so one of the two rugs stands in the room and
  // storage counts the other alone.
  owned.back()->isPlaced = true;
  User().SetFloorLength(28);

  Tap("buttonPopupInventory");
  // Of the pieces owned, seaside.bed and gone.x get no row, and the two stools share one although
  // a rug was added between them.
  EXPECT_THAT(InStorage(), ElementsAre("2 cottage.stool", "1 cottage.rug"));
  EXPECT_THAT(State("/buttons"), Not(Contains("expandBtn")));
  Tap("Bed");
  EXPECT_THAT(InStorage(), IsEmpty());
  EXPECT_TRUE(PopupMyInventory::Instance()->noItem->IsActive());
}

TEST_F(HomePopups, WallpaperReplacesOnlyThisRoomsAndOnlyAfterAYes) {
  auto& owned = User().UserData.listFurniture;
  owned.clear();
  User().AddNewFurnitureById("cottage.wallpaper", 3);
  owned[0]->isPlaced = owned[1]->isPlaced = true;
  // The first wallpaper hangs in chapter 1 and the second in the current room, which leaves the
  // third to be hung. A yes swaps the second for the third and must not touch the first.
  owned[0]->placedInChapter = 1;
  const auto placed = [&] {
    return std::vector{owned[0]->isPlaced, owned[1]->isPlaced, owned[2]->isPlaced};
  };

  Tap("buttonPopupInventory");
  Tap("cottage.wallpaper");
  Tap("OnNoButtonClicked");
  EXPECT_THAT(placed(), ElementsAre(true, true, false));
  Tap("cottage.wallpaper");
  Tap("OnYesButtonClicked");
  EXPECT_THAT(placed(), ElementsAre(true, false, true));
  EXPECT_THAT(InStorage(), ElementsAre("1 cottage.wallpaper"));
}

TEST_F(HomePopups, AChapterLosesItsLockOnceItsRoomIsOwned) {
  Tap("OnChangeRoom");
  EXPECT_TRUE(Shows("Clear level 20\nto unlock"));
  Run(R"(expect /buttons ["closeButton"])");
  Tap("closeButton");

  // Chapters count from 0 in the record, so a room for chapter 1 unlocks what the player sees as
  // Chapter 2.
  User().UserData.rooms.push_back({"", 1, 16, 16, 10});
  PopupUnlockNewChapter::Show();
  Run("until GotoChangeRoom");
  EXPECT_TRUE(Shows("Chapter 2"));
  Tap("GotoChangeRoom");
  EXPECT_FALSE(Shows("Clear level 20\nto unlock"));
  Tap("Chapter2");
  EXPECT_EQ(User().CurrentChapter(), 1);
}

TEST_F(HomePopups, ARatingNeedsAStarAndEachTaskTabShowsOneRow) {
  Tap("OnRateUsButtonClicked");
  Tap("Star3");
  // A second tap on the same star takes the rating back, and rateNowButton is not offered without
  // one.
  Tap("Star3");
  EXPECT_THAT(State("/buttons"), Not(Contains("rateNowButton")));
  Tap("Star5");
  Tap("rateNowButton");

  Tap("ShowPopupTask");
  Tap("Event");
  EXPECT_THAT(State("/texts"), Contains("Mission").Times(1));
}

TEST_F(HomePopups, ClaimingGrantsOnlyPendingFurnitureAndGold) {
  User().UserData.listFurniture.clear();
  // Two stools and 40 gold are granted. The unknown id and the star give nothing, but are cleared
  // from the pending list with the rest.
  User().AddOneRewardToListTemp({.id = "cottage.stool", .quantity = 2});
  User().AddOneRewardToListTemp({.id = "gone.x"});
  User().AddOneRewardToListTemp({.type = RewardType::Gold, .quantity = 40});
  User().AddOneRewardToListTemp({.type = RewardType::Star});
  PopupReceiveReward::Show();
  Tap("OnConfirmClaimClicked");
  EXPECT_EQ(User().UserData.listFurniture.size(), 2u);
  EXPECT_EQ(User().Gold(), 40);
  EXPECT_EQ(User().Star(), 0);
  EXPECT_THAT(User().UserData.userRewardData.listRewardItem, IsEmpty());
}

TEST_F(HomePopups, ThoseWithoutAButtonEndByThemselves) {
  PopupFurniture::Show("cottage.bed");
  Run("until PopupFurniture\nwait 2.3\nexpect /popups []");
  meta::PopupLoadingScene::Show(SceneName::Login);
  Run("until Login 4");
}

}  // namespace
}  // namespace lunora::playtest
