/*
 * Buys room expansions while the request for them is dropped, refused, delayed or never delivered.
 * Each test breaks the one endpoint, confirms the expansion, and then heals the network and lets
 * it settle before it reads the gold and the room's size. What holds throughout is that the price
 * of 20000 goes with the larger room: both arrive, once, or neither does.
 */
#include "home/room/placement.h"
#include "journeys/online_journey.h"

namespace lunora::playtest {
namespace {

using testing::Contains;
using testing::Not;

constexpr char kConfirm[] = "adjustConfirmButton";
constexpr char kEndpoint[] = "room/update";

class Expansion : public OnlineJourney {
 protected:
  void SetUp() override { LogIn(); }

  void OpenExpandMode() { Run("tap buttonPopupInventory\nuntil expandBtn\ntap expandBtn\nwait 1"); }
};

TEST_F(Expansion, OneThatCannotBePaidOrIsNotCarriedOutChangesNothing) {
  // One short of the price, so the mode opens but offers no confirming.
  Run("set gold 19999");
  OpenExpandMode();
  EXPECT_THAT(State("/buttons"), Not(Contains(kConfirm)));
  Run("tap CancelAdjustFurn\nset gold 20000");

  OpenExpandMode();
  // One request gets lost and the other is answered with a refusal. To the player both must look
  // the same, and the gold and the size stay.
  for (const Fault& fault :
       {Fault{.kind = Fault::Kind::Drop}, Fault::Refusal("Please login again")}) {
    network.Break(kEndpoint, fault);
    Run("tap adjustConfirmButton\nwait 0.5");
    EXPECT_THAT(State("/texts"), Contains("Failed to expand room"));
    EXPECT_EQ(State("/record/rooms/0/floorHeight"), 16);
    EXPECT_EQ(State("/record/gold"), 20000);
    // Gives the first message time to go, so that it is not taken for the second.
    Run("wait 4");
  }
}

TEST_F(Expansion, CancellingWhileTheRequestIsOutNeitherSkipsNorDoublesTheCharge) {
  Run("set gold 200000");
  network.Break(kEndpoint, {.kind = Fault::Kind::Delay});
  OpenExpandMode();
  // The cancel closes the mode but cannot call back a request that is already out.
  Run("tap adjustConfirmButton\ntap CancelAdjustFurn");
  OpenExpandMode();
  // While the answer is awaited the button stays away, which is why only one request is counted at
  // the end.
  EXPECT_THAT(State("/buttons"), Not(Contains(kConfirm)));
  Run("tap CancelAdjustFurn");

  network.Heal();
  Settle();
  EXPECT_EQ(State("/record/gold"), 180000);
  EXPECT_EQ(home::CurrentRoomSize(), (home::RoomSize{20, 20, 10}));
  EXPECT_EQ(network.Seen(kEndpoint).size(), 1);
}

TEST_F(Expansion, ItsPriceCannotBeSpentWhileTheRequestIsOut) {
  // The price, one bed at 100, and 50 over. With the price held back, 150 is free: enough for one
  // bed but not for the two that the increase asks for.
  Run("set gold 20150");
  network.Break(kEndpoint, {.kind = Fault::Kind::Delay});
  OpenExpandMode();
  Run("tap adjustConfirmButton\ntap CancelAdjustFurn\ntap shopBtn");
  Run("until cottage.bed\ntap cottage.bed\nuntil increaseBtn\ntap increaseBtn");
  EXPECT_THAT(State("/buttons"), Not(Contains("confirmBtn")));
  Run("tap decreaseBtn\ntap confirmBtn");

  network.Heal();
  Settle();
  // 20150 - 20000 - 100: the bed was sold during the wait, and the expansion could still be paid
  // for.
  EXPECT_EQ(State("/record/gold"), 50);
}

/// How the run ends while the expansion's answer is still out: in good order, or with no notice.
class ExpansionOutliving : public Expansion, public testing::WithParamInterface<const char*> {};

TEST_P(ExpansionOutliving, OneCarriedOutAfterTheRunEndedIsChargedOnceAtTheNextLogin) {
  // Saved first, so that what a kill leaves on the disk is this player with this gold.
  Run("set gold 200000\npause\nresume");
  Settle();
  network.Break(kEndpoint, {.kind = Fault::Kind::Delay});
  OpenExpandMode();
  // The run ends right after the tap, so the game never sees the answer and has to learn of the
  // expansion when it logs in again.
  Run(std::string("tap adjustConfirmButton\n") + GetParam());
  network.Heal();
  // The first login has to make up for the missed charge, and the second must not charge again.
  for (int login = 0; login < 2; ++login) {
    Run("launch\nuntil loginGuestButton");
    LogIn();
    EXPECT_EQ(State("/record/gold"), 180000) << login;
    EXPECT_EQ(home::CurrentRoomSize(), (home::RoomSize{20, 20, 10})) << login;
    Run("quit");
  }
}

INSTANTIATE_TEST_SUITE_P(Expansion, ExpansionOutliving, testing::Values("quit", "kill"));

TEST_F(Expansion, OneThatNeverArrivedIsNotChargedAndCanBeAskedForAgain) {
  Run("set gold 200000");
  // Unlike the delayed request, this one is never carried out, so the next login must find the
  // small room and the full gold.
  network.Break(kEndpoint, {.kind = Fault::Kind::Silence});
  OpenExpandMode();
  Run("tap adjustConfirmButton");
  Restart();
  network.Heal();
  LogIn();
  EXPECT_EQ(State("/record/gold"), 200000);
  EXPECT_EQ(home::CurrentRoomSize(), (home::RoomSize{16, 16, 10}));

  OpenExpandMode();
  Run("tap adjustConfirmButton");
  Settle();
  // Logging in once more shows that the second try was kept, and not just displayed.
  Restart();
  LogIn();
  EXPECT_EQ(State("/record/gold"), 180000);
  EXPECT_EQ(home::CurrentRoomSize(), (home::RoomSize{20, 20, 10}));
}

}  // namespace
}  // namespace lunora::playtest
