/*
 * Presses through the shop as a player would, against a backend whose calls can be made to fail,
 * and checks the gold, items and lives that come of it. OpenShop logs in and picks a tab, and Buy
 * goes on to the store's confirming button. Several tests then kill and relaunch the game, to show
 * that what was paid for is granted once, even when the payment or its confirmation was cut short.
 */
#include "engine/device/store.h"
#include "engine/scene/scenes.h"
#include "foundation/player/user_data_manager.h"
#include "foundation/util/helper.h"
#include "journeys/online_journey.h"

namespace lunora::playtest {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr char kPayment[] = "payment/create";

class Shopping : public OnlineJourney {
 protected:
  void OpenShop(const std::string& tab) {
    LogIn();
    Run("tap shopBtn\nuntil " + tab + "\ntap " + tab + "\nwait 0.5");
  }

  // The button must already be in reach, so its tab has to be open. The last second gives the
  // payment time to be answered before a test reads the record.
  void Buy(const std::string& button) {
    Run("tap " + button + "\nuntil storeBuy\ntap storeBuy\nwait 1");
  }
};

TEST_F(Shopping, AGoldPackIsGrantedWhenBoughtAndNotWhenCancelled) {
  OpenShop("GoldTab");
  Run("tap gold_pouch\nuntil storeCancel");
  EXPECT_THAT(State("/texts"), Contains("Test purchase: no money is charged"));
  Run("tap storeCancel\nwait 1");
  EXPECT_THAT(network.Seen(kPayment), IsEmpty());

  Buy("gold_pouch");
  Buy("gold_handful");
  // The handful is worth 1000, as the tests below show, which leaves 3300 for the pouch.
  EXPECT_EQ(State("/record/gold"), 4300);
  EXPECT_THAT(Service<Store>().Pending(), IsEmpty());
  // The relaunch shows both that the gold was saved and that neither purchase is granted a second
  // time.
  Run("kill\nlaunch");
  LogIn();
  EXPECT_EQ(State("/record/gold"), 4300);
}

TEST_F(Shopping, ABundleGrantsAllThatItsRowShows) {
  OpenShop("OffersTab");
  // Read before buying, because the check below counts from what the player already had.
  const int rainbows = State("/record/bonusData/2/num");
  Run("tap OnClickMore\nwait 0.1");
  EXPECT_THAT(State("/texts"), Contains(HasSubstr("x4")));
  Run("tap 20 20");

  Buy("offer_cosy");
  EXPECT_THAT(State("/popups"), Contains(HasSubstr("PopupRewardReceiving")));
  EXPECT_EQ(State("/record/gold"), 3000);
  EXPECT_EQ(State("/record/bonusData/2/num"), rainbows + 2);
  EXPECT_THAT(State("/record/listFurniture"), SizeIs(2));
}

TEST_F(Shopping, APurchaseWhosePaymentFailsArrivesOnceAtALaterLogin) {
  OpenShop("GoldTab");
  // The fault lasts until Heal, so the login after the relaunch cannot bring the gold either.
  network.Break(kPayment, {.kind = Fault::Kind::Drop});
  Buy("gold_handful");
  Run("kill\nlaunch");
  LogIn();
  EXPECT_EQ(State("/record/gold"), 0);

  network.Heal();
  // The first login delivers the 1000, and the second shows that it does not become 2000.
  for (int login = 0; login < 2; ++login) {
    Run("kill\nlaunch");
    LogIn();
    EXPECT_EQ(State("/record/gold"), 1000);
  }
}

TEST_F(Shopping, APurchaseThatWasSavedButNeverConfirmedIsNotGrantedAgain) {
  OpenShop("GoldTab");
  // One failure is enough to leave the purchase in the pending file, which is copied in that
  // state. The next attempt gets through.
  network.Break(kPayment, {.times = 1});
  Buy("gold_handful");
  const auto pending = options.data / "pending-purchases.json";
  const auto copy = options.data / "copy";
  std::filesystem::copy(pending, copy);
  network.Break("users/update", {});
  Run("kill\nlaunch\nuntil loginGuestButton\ntap loginGuestButton");
  // The game runs on just until the gold is there, so that the kill follows closely on the grant.
  ASSERT_TRUE(Player().RunUntil([] { return UserDataManager::Instance()->Gold() == 1000; }));

  // As if the game had ended between its save and telling the store: it is killed before any
  // later save.
  Run("kill");
  // With the old file back, the purchase is pending again although its gold is already in the
  // record. The login must clear it and leave the total at 1000.
  std::filesystem::rename(copy, pending);
  network.Heal();
  Run("launch");
  LogIn();
  EXPECT_EQ(State("/record/gold"), 1000);
  EXPECT_THAT(Service<Store>().Pending(), IsEmpty());
}

TEST_F(Shopping, AFailedPurchaseIsLoggedWithTheStoresTransactionIfItGaveOne) {
  OpenShop("GoldTab");
  testing::internal::CaptureStderr();
  Run("tap gold_pouch\nuntil storeCancel\ntap storeCancel\nwait 0.5");
  // A store that cannot note down a purchase has already numbered it.
  std::filesystem::create_directory(options.data / "pending-purchases.json");
  Buy("gold_handful");
  const std::string log = testing::internal::GetCapturedStderr();
  // The cancelled purchase got no number, so its line ends after the colon. The one that fails
  // later has a number to show.
  EXPECT_THAT(log, HasSubstr("ProductID : gold_pouch / TransactionID : \n"));
  EXPECT_THAT(log, testing::ContainsRegex(
                       "ProductID : gold_handful / TransactionID : TEST\\.[0-9A-F]{16}\n"));
  EXPECT_EQ(State("/record/gold"), 0);
}

TEST_F(Shopping, APlayerWithoutLivesIsOfferedHeartsAtHome) {
  LogIn();
  UserDataManager& player = *UserDataManager::Instance();
  while (player.UserData.lives > 0) player.SpendLive();
  player.showIAP = 1;
  // Lives and showIAP are set before this load, since the offer is awaited on arriving at home.
  Scenes::Load("Main");
  Run("until PopupDailyLogin\nuntil closeButton\ntap closeButton\nuntil OnPurchaseClicked");
  EXPECT_THAT(State("/texts"), testing::AllOf(Contains("60 MINUTES"), Contains("Endless Hearts")));

  // The payment is signed anew when its token has to be renewed.
  network.Break(kPayment, Fault::Refusal("Unauthorized", 1));
  Buy("OnPurchaseClicked");
  // UnlimitedLives is an end time in Unix seconds, so taking away the present leaves the time
  // remaining: 60 minutes are 3600 seconds, give or take 5 for the steps in between.
  EXPECT_NEAR(player.UnlimitedLives() - Helper::CurrentUnixSeconds(), 3600, 5);
  EXPECT_THAT(State("/popups"), testing::ElementsAre(HasSubstr("PopupRewardReceiving")));
}

TEST_F(Shopping, AdsPayGoldFourTimesADay) {
  OpenShop("GoldTab");
  // Five taps but four payments of 50, so the gold stops at 200.
  for (int ad = 0; ad < 5; ++ad) Run("tap OnAdsShopRewardsClicked\nwait 12");
  EXPECT_EQ(State("/record/gold"), 4 * 50);
  Run("tap OffersTab\ntap GoldTab");
  EXPECT_THAT(State("/buttons"), Not(Contains("OnAdsShopRewardsClicked")));
}

TEST_F(Shopping, AdsGoldOutlivesTheGameBeingKilledASecondLater) {
  OpenShop("GoldTab");
  // The kill comes one second after the gold is seen and gives no chance to save on the way out,
  // so the save must have happened by then.
  Run("tap OnAdsShopRewardsClicked\nwait 5.1\nexpect /record/gold 50\nwait 1\nkill\nlaunch");
  LogIn();
  EXPECT_EQ(State("/record/gold"), 50);
}

}  // namespace
}  // namespace lunora::playtest
