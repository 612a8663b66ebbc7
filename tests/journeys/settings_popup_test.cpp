/*
 * Works the settings popup by its buttons and keys, and checks the sound, clipboard, links and
 * tooltips it affects. SetUp opens the popup from the home, and Open can be called again after a
 * logout, which ends at the login screen. The tooltip tests go below the buttons: one holds the
 * pointer for measured times, the other calls the controller directly.
 */
#include "engine/audio/audio.h"
#include "engine/scene/find.h"
#include "journeys/journey.h"
#include "meta/tooltips/tooltip_controller.h"

namespace lunora::playtest {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

class SettingsPopup : public Journey {
 protected:
  void SetUp() override { Open(); }
  void Open() { Run("home\ntap OnSettingButtonClicked\nuntil OnToggleMusic"); }
};

TEST_F(SettingsPopup, ANewNameAndTheSwitchesOutlastALogout) {
  Run("tap OnToggleMusic\ntap OnToggleSound\ntap OnToggleVibrate");
  EXPECT_EQ(Audio::MusicVolume() + Audio::SoundVolume(), 0);

  const Json oldName = State("/record/nameDisplay");
  Run("tap OnChangeDisplayNameClicked\nkey Backspace\ntap OnConfirmDisplayNameClicked\nwait 0.4");
  EXPECT_THAT(State("/texts"), Contains("Name couldn't empty !"));
  EXPECT_EQ(State("/record/nameDisplay"), oldName);
  // The name begins with a size tag. With rich text off in its label, the tag is shown as typed
  // and can't blow up the text.
  Run("type <size=200>Mo\nkey Return");
  EXPECT_FALSE(Find::Named("_nameDisplayText")->Get<Label>()->richText);

  Run("wait 2\ntap OnLogoutButtonClicked\nexpect /loggedIn false\nuntil Login\nuntil "
      "loginGuestButton");
  // A new login, after which the name and the three switches must be as they were left.
  Open();
  EXPECT_THAT(State("/texts"), IsSupersetOf({"<size=200>Mo", "Not\nvibrate"}));
  EXPECT_EQ(Audio::MusicVolume() + Audio::SoundVolume(), 0);
  Run("tap OnToggleMusic");
  EXPECT_EQ(Audio::MusicVolume(), 1);
  // Turning the music on must bring back the track too, not just the volume.
  EXPECT_EQ(Player().Heard().music, "Music_Main");
}

TEST_F(SettingsPopup, CopiesTheIdAndOpensThePolicies) {
  Run("tap OpenPolicy\ntap PolicyButton\ntap CopyIDButton");
  EXPECT_EQ(Player().Device().clipboard, State("/record/deviceId"));
  EXPECT_THAT(Player().Device().links,
              ElementsAre(EndsWith("/policy/lunora.html"), StartsWith("http")));
}

TEST_F(SettingsPopup, AHoverTipShowsOnlyWhileThePointerStays) {
  bool seen = false;
  // Looks after each frame, because the tip may come and go within a single Hold. The function
  // refers to a local variable, so it has to be removed before the test returns.
  Player().afterFrame = [&seen] { seen = seen || Find::Named("TooltipMouseHoverBox"); };
  const Vec2 copy = Find::Named("CopyIDButton")->ScreenPosition();

  // A touch of 0.03 seconds is too short for the tip even half a second later; 0.3 seconds brings
  // it up, and it is gone when the hold ends.
  Player().Hold(copy, 0.03);
  Run("wait 0.5");
  EXPECT_FALSE(seen);
  Player().Hold(copy, 0.3);
  EXPECT_TRUE(seen);
  EXPECT_FALSE(Find::Named("TooltipMouseHoverBox"));
  Player().afterFrame = {};
}

TEST_F(SettingsPopup, DialogsShownOverItAreTappedAwayOneByOne) {
  using namespace meta;
  TooltipController::ShowToolTip(TooltipType::MOUSE_HOVER, TooltipDialogData{"Lunoria", "Never"});
  TooltipController::ShowToolTip(TooltipType::DIALOG, TooltipDialogData{"Lunoria", "First"});
  TooltipController::ShowToolTip(TooltipType::DIALOG, TooltipDialogData{"Lunoria", "Second"});
  Run("wait 1\ntap OnClickDialog");
  // The dialog shown last lies on top, so the first tap removes Second and leaves First.
  EXPECT_THAT(State("/texts"), AllOf(Contains("First"), Not(Contains("Second"))));
  // The second tap clears First, and the popup's own close button can then be reached.
  Run("tap OnClickDialog\nuntil closeButton 1");
}

}  // namespace
}  // namespace lunora::playtest
