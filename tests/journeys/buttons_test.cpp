/*
 * Taps buttons in a running game and checks the two traces of a press: the clips that were heard
 * and the lines in analytics.jsonl. Heard clips pile up, so a test clears them before the part
 * that it judges.
 */
#include "engine/device/storage.h"
#include "engine/scene/find.h"
#include "foundation/kit/my_button.h"
#include "journeys/at_home.h"

namespace lunora::playtest {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class Buttons : public AtHome {
 protected:
  std::string Reported() { return *Service<Storage>().Read(options.data / "analytics.jsonl"); }
};

TEST_F(Buttons, APressClicksAndIsReportedUnlessTheButtonIsDisabled) {
  Button& shop = *Find::Named("shopBtn")->Get<MyButton>();
  // The tap goes to a place on the screen, so it lands on the button whether or not that is
  // interactable.
  const Vec2 spot = shop.Object().ScreenRect().Centre();
  shop.interactable = false;
  Player().Heard().clips.clear();
  Player().Tap(spot);
  EXPECT_THAT(Player().Heard().clips, testing::IsEmpty());
  EXPECT_THAT(Reported(), Not(HasSubstr("shopBtn")));

  shop.interactable = true;
  Player().Tap(spot);
  Run("until PopupShop");
  EXPECT_THAT(Player().Heard().clips, Contains("Sfx_Btn_Click"));
  EXPECT_THAT(Reported(), HasSubstr(R"("clicked_button","parameters":{"name":"shopBtn"})"));
  EXPECT_THAT(Reported(), HasSubstr(R"("opened_popup","parameters":{"name":"PopupShop"})"));
}

TEST_F(Buttons, ThoseThatStartWithTheMusicOffAreSilentFromTheLoginOn) {
  // Set before the restart, so that the buttons come into being with the volume already at 0.
  User().UserData.settings.music_volume = 0;
  Run("quit\nlaunch\nuntil loginGuestButton");
  Player().Heard().clips.clear();
  GoHome();
  // Shows that clips are still being recorded, without which the missing click would prove
  // nothing.
  EXPECT_THAT(Player().Heard().clips, Contains("Sfx_Hide_Popup"));
  EXPECT_THAT(Player().Heard().clips, Not(Contains("Sfx_Btn_Click")));
}

}  // namespace
}  // namespace lunora::playtest
