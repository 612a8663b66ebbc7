/*
 * Plays the prize wheel through scripted taps and waits, then checks the player's record, the
 * buttons and the texts on the screen. SetUp opens the popup with an empty purse and with prizes
 * rewritten to distinct sums, so a test can compare the gold in the record with the sum on the
 * piece that came to rest on top. A test that relaunches the game has to open the wheel again
 * before its next spin.
 */
#include "engine/resources/prefs.h"
#include "engine/scene/find.h"
#include "engine/ui/label.h"
#include "foundation/config/game_data_manager.h"
#include "foundation/frame/game_constants.h"
#include "foundation/kit/my_button.h"
#include "journeys/journey.h"
#include "meta/wheel/prize_wheel.h"

namespace lunora::playtest {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

/// Every prize is a different sum of gold, so the purse tells which was granted, and how often.
class LuckyWheel : public Journey {
 protected:
  void SetUp() override {
    GoHome();
    OpenTheWheel();
  }

  void OpenTheWheel() {
    // The sum grows by 100 from prize to prize: 100, 200, 300 and so on. This comes before the tap
    // that opens the popup, so the pieces are there to be read with these sums.
    for (int gold = 0; auto& prize : GameDataManager::Instance()->GameConfig.listBonusLuckySpin) {
      prize = {{.typePlay = RewardGroupType::Gold, .value = gold += 100}, 1};
    }
    // With the purse at zero, the gold found after a spin is the prize itself, with nothing to
    // subtract.
    Run("set gold 0\nset cheese 0\ntap ShowPopupLuckyWheel\nuntil closeButton");
  }

  /// The sum written on the piece that stands highest on the screen.
  static int UnderThePointer() {
    const auto pieces = Find::First<meta::PrizeWheel>()->wheelPiecesParent->Children();
    // The projection ranks a piece by the screen height of its Amount label, and the greatest y
    // wins. The wheel must have at least one piece, as the maximum of an empty range is undefined.
    const GameObject* top = std::ranges::max(pieces, {}, [](const GameObject* piece) {
      return piece->FindChild("Amount")->ScreenPosition().y;
    });
    return std::stoi(top->FindChild("Amount")->Get<Label>()->text);
  }

  static bool HasDot() {
    return Find::Named("ShowPopupLuckyWheel")->FindChild("badge")->IsActive();
  }
  // Returns once closeButton is there again, so that what a test reads next is the wheel and not
  // the prize shown over it.
  void PutThePrizeAway() { Run("until OnPointerClick\ntap OnPointerClick\nuntil closeButton"); }
};

TEST_F(LuckyWheel, AFreeSpinLocksThePopupPaysWhatItShowsAndCanBeDoubled) {
  // One cheese in hand would betray a free spin that charges: it must still be there after the
  // prize is paid.
  Run("set cheese 1");
  EXPECT_THAT(State("/texts"), IsSupersetOf({"Free Spin", "12:00:00", " Ads 5/5"}));
  Run("tap spinButton\nwait 0.05");
  EXPECT_THAT(State("/buttons"), IsEmpty());
  // Escape in the middle of the spin must not bring back a way out; the popup still offers no
  // buttons a second later.
  Run("wait 5\nkey Escape\nwait 1");
  EXPECT_THAT(State("/buttons"), IsEmpty());

  Run("until doubleRewardBtn");
  EXPECT_EQ(State("/record/gold"), UnderThePointer());
  EXPECT_EQ(State("/record/cheese"), 1);
  EXPECT_THAT(Player().Heard().clips, Contains("tickAudioClip"));

  Run("tap doubleRewardBtn\nwait 6");
  PutThePrizeAway();
  // Doubling adds the same sum once more: a piece of 300 has paid 300 by now and must come to 600
  // in total.
  EXPECT_EQ(State("/record/gold"), 2 * UnderThePointer());
}

TEST_F(LuckyWheel, SpinsCostCheeseUntilTheNextFreeOne) {
  EXPECT_TRUE(HasDot());
  Run("tap spinButton");
  PutThePrizeAway();
  EXPECT_THAT(State("/buttons"), Not(Contains("spinButton")));
  EXPECT_FALSE(HasDot());

  // The free spin is used up, so it is the cheese that brings the dot and the spin button back.
  Run("set gold 0\nset cheese 1\nwait 0.2");
  EXPECT_TRUE(HasDot());
  EXPECT_THAT(State("/texts"), Contains("Spin 1"));
  // Kept to show that a paid spin leaves the time of the next free one where it was.
  const Json nextFree = State("/record/nextFreeLuckyWheelChance");
  Run("tap spinButton");
  PutThePrizeAway();
  EXPECT_EQ(State("/record/gold"), UnderThePointer());
  EXPECT_EQ(State("/record/cheese"), 0);
  EXPECT_EQ(State("/record/nextFreeLuckyWheelChance"), nextFree);

  // Twelve hours are 43200 seconds. After 43100 the wait is nearly over and a spin still has its
  // price; the 100 that follow complete it.
  Run("skip 43100");
  EXPECT_THAT(State("/texts"), Contains("Spin 1"));
  Run("skip 100\nuntil spinButton 1");
  EXPECT_THAT(State("/texts"), IsSupersetOf({"Free Spin", "12:00:00"}));
}

TEST_F(LuckyWheel, ASpinThatIsInterruptedPaysItsPrizeOnce) {
  Run("tap spinButton\nwait 2\npause\nresume");
  PutThePrizeAway();
  EXPECT_EQ(State("/record/gold"), UnderThePointer());

  // Leaves in mid-spin in two ways, an orderly quit and a kill after a pause. The cheese must be
  // gone and the prize paid although the wheel never came to rest. The sum can't be matched to a
  // piece, since the wheel that showed it went with the process.
  for (const char* end : {"quit", "pause\nkill"}) {
    Run("set gold 0\nset cheese 1\nuntil spinButton\ntap spinButton\nwait 2");
    Run(end);
    Run("launch\nhome");
    EXPECT_EQ(State("/record/cheese"), 0) << end;
    EXPECT_GT(State("/record/gold"), 0) << end;
    // The relaunched game has its own configuration, so the prizes are rewritten before the next
    // round.
    OpenTheWheel();
  }
}

TEST_F(LuckyWheel, OnlyAFinishedAdSpinsAndItsPrizeCannotBeDoubled) {
  // Leaves a single ad spin for the day. The skipped ad must not use it up, hence the 1/5 still
  // shown after it.
  Prefs::SetInt(GameConstants::DAILY_FREE_SPIN, 1);
  Run("tap spinButtonAds\nuntil SkipAd\ntap SkipAd\nwait 1");
  EXPECT_THAT(State("/texts"), Contains(" Ads 1/5"));

  Run("until spinButtonAds\ntap spinButtonAds\nuntil OnPointerClick\nwait 2");
  EXPECT_THAT(State("/buttons"), Not(Contains("doubleRewardBtn")));
  PutThePrizeAway();
  EXPECT_EQ(State("/record/gold"), UnderThePointer());
  // The ad spin takes the last of its own count and leaves the free spin unused.
  EXPECT_THAT(State("/texts"), IsSupersetOf({" Ads 0/5", "Free Spin"}));
  EXPECT_THAT(State("/buttons"), Not(Contains("spinButtonAds")));
}

TEST_F(LuckyWheel, TheCountdownAndTheSpinLabelsWearTheirColours) {
  const auto label = [](const char* name) -> const TextStyle& {
    const GameObject& object = *Find::Named(name);
    const auto* button = object.Get<MyButton>();
    // A button's text style belongs to the label that its MyButton refers to; the countdown has no
    // button and carries the Label itself.
    return (button ? *button->label : *object.Get<Label>()).style;
  };
  const struct {
    const char* name;
    Color color, outline;
  } looks[] = {{"textTimeCountDown", Rgb(0xffedbc), Rgb(0x472925)},
               {"spinButton", Color(1), Rgb(0x266b17)},
               {"spinButtonAds", Color(1), Rgb(0x266b17)}};
  // Both before and after a spin, which disables and enables the buttons.
  for (const char* moment : {"wait 0.5", "tap spinButton\nwait 1"}) {
    Run(moment);
    for (const auto& look : looks) {
      const TextStyle& style = label(look.name);
      EXPECT_EQ(style.color, look.color) << look.name;
      EXPECT_GT(style.outline, 0) << look.name;
      EXPECT_EQ(style.outlineColor, look.outline) << look.name;
    }
  }
}

}  // namespace
}  // namespace lunora::playtest
