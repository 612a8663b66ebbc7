#include "journeys/endurance/endurance.h"
#include "journeys/online_journey.h"
#include "online/network/exchange.h"
#include "online/network/network_manager.h"

namespace lunora::playtest {
namespace {

using namespace online;

class SpoiltTraffic : public Endurance<OnlineJourney> {
 protected:
  SpoiltTraffic() { faultsExpected = true; }

  void SetUp() override {
    Rival("Mabel", 500);
    LogIn();
    Enrich();
  }
  // The proxy outlives the mutator.
  void TearDown() override { network.Heal(); }
};

Routine Send(APIRequest request, std::shared_ptr<Exchange> reply) {
  *reply = co_await ExchangePost(request, /*withToken=*/true);
}

TEST_P(SpoiltTraffic, NoReplyKeepsThePlayerFromHomeOnceTheBackendIsSound) {
  Monkey monkey(Player(), GetParam());
  for (int trial = 0; trial < 4; ++trial) {
    Restart();
    network.Tamper([this](std::string reply) {
      return mutator.Below(3) == 0 ? mutator.Mutate(std::move(reply)) : reply;
    });
    Run("tap loginGuestButton\nwait 3");
    monkey.Romp(60);
    network.Heal();
    ASSERT_TRUE(IsUnharmed(monkey));
  }
}

TEST_P(SpoiltTraffic, TheBackendAcceptsARequestOrSaysWhatIsWrongWithIt) {
  using namespace APIPost;
  const APIRequest requests[] = {APIGetDailyLogin(),
                                 APIUpdateLeaderBoard(120, 3),
                                 APIUpdateRankRewardData(1),
                                 APIUpdateUserData(),
                                 APIUpdateItemsData(),
                                 APIUpdateFurnitureData(),
                                 APIUpdateRoomData(),
                                 APICreateRoom(),
                                 CreatePayment("7", "offer_hearts"),
                                 APIRefreshToken(),
                                 APILogin("clickLogin")};
  for (const APIRequest& sound : requests) {
    for (int trial = 0; trial < 10; ++trial) {
      const APIRequest request{sound.url, mutator.Mutate(sound.body)};
      const auto reply = std::make_shared<Exchange>();
      NetworkManager::Instance()->StartRoutine(Send(request, reply));
      Settle();
      if (reply->ok) continue;
      SCOPED_TRACE(request.url + " " + request.body);
      const Json refusal = Json::parse(reply->text);
      EXPECT_LT(refusal.at("statusCode"), 500);
      EXPECT_NE(refusal.at("message").at(0), "");
    }
    // What it did accept comes back at the next login.
    if (sound.url != APICreateRoom().url) continue;
    Run("kill\nlaunch");
    Monkey monkey(Player(), GetParam());
    ASSERT_TRUE(IsUnharmed(monkey));
    monkey.Romp(40);
    ASSERT_TRUE(IsUnharmed(monkey));
  }
}

LUNORA_FOR_EACH_SEED(SpoiltTraffic);

}  // namespace
}  // namespace lunora::playtest
