/*
 * Shows, hides and overlaps popups and toasts, and checks that callbacks arrive, that counts and
 * locks are released and that covers fit the window. Two minimal popup types from one template let
 * a test hold two distinct popups at once. The fixture registers their templates and loads the
 * popup canvases before a test shows anything. Short runs of time place the calls within or after
 * an animation.
 */
#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "engine/scene/templates.h"
#include "engine/ui/screen_cover.h"
#include "foundation/kit/window.h"
#include "foundation/popups/toast.h"
#include "support/engine_test.h"

namespace lunora {
namespace {

using testing::ElementsAre;

template <int N>
struct Numbered : Popup<Numbered<N>> {
  static constexpr PopupTemplate kTemplate{N == 1 ? "Popups/First" : "Popups/Second",
                                           PopupCanvas::Four};
  // Reports itself shown at once, so the callbacks in these tests do not wait for content.
  void InitUI(const Action& shown) { shown(); }

  static void Register() {
    Templates::Register(kTemplate.path, [](GameObject& object) {
      Kit::BarePopup(object.Add<Numbered>(), {500, 500});
    });
  }
};
using First = Numbered<1>;
using Second = Numbered<2>;

struct PopupBase : EngineTest {
  PopupBase() {
    First::Register();
    Second::Register();
    Templates::Register(Toast::kTemplatePath, BuildToast);
    LoadScene(BuildPopupCanvases);
  }
};

// The second Show of First joins the first without another instance. Second is turned away when
// shown directly, whereas ShowWhenClear holds it back: nothing at 0.05 s, shown by 0.15 s.
TEST_F(PopupBase, TwoShowsMakeOneInstanceAndAPopupRightAfterIsRefusedOrWaits) {
  First::Show(Note("first"));
  First::Show([] {});
  Second::Show(Note("refused"));
  Second::ShowWhenClear(Note("waited"));
  Run(0.05);
  EXPECT_EQ(Find::All<First>(Include::Inactive).size(), 1u);
  EXPECT_THAT(Happened(), ElementsAre("first"));
  Run(0.1);
  EXPECT_THAT(Happened(), ElementsAre("waited"));
}

TEST_F(PopupBase, TheGuardClearsAndTheCountReturnsThoughTheSceneAndTweensGo) {
  First::Show([] {});
  Frame();
  // Takes away the tweens and then the scene while the popup is still opening. Neither the guard
  // against a quick second popup nor the count may depend on them to be reset.
  Tweens::CancelAll();
  LoadScene(BuildPopupCanvases);
  EXPECT_EQ(Popups::popupShowing(), 0);
  Run(0.1);
  Second::Show(Note("shown"));
  Frame();
  EXPECT_THAT(Happened(), ElementsAre("shown"));
}

TEST_F(PopupBase, TheRoomIsUnlockedOnlyWhenTheLastHasClosed) {
  bool locked = false;
  const auto listening = Service<PopupState>().locked.Connect([&](bool value) { locked = value; });
  First::Show([] {});
  Second::ShowWhenClear([] {});
  Run(1);
  First::Hide();
  // Makes the next Hide ineffective, so Second stays open and keeps the room locked although First
  // has closed.
  Service<PopupState>().IsAnimating = true;
  Second::Hide();
  Run(1);
  EXPECT_TRUE(locked);

  Second::Instance()->Disappear(Note("closed"));
  Run(1);
  EXPECT_FALSE(locked);
  EXPECT_THAT(Happened(), ElementsAre("closed"));
}

TEST_F(PopupBase, OneShownAgainWhileClosingStaysOpenAndLosesNoCallback) {
  First::Show([] {});
  Run(1);
  First::Instance()->Disappear(Note("closed"));
  Run(0.1);
  // Comes 0.1 s into the closing animation. The pending "closed" callback still arrives, before
  // "shown", and the panel has to grow back to full scale.
  First::Show(Note("shown"));
  Run(1);
  EXPECT_THAT(Happened(), ElementsAre("closed", "shown"));
  EXPECT_TRUE(First::IsOpen());
  EXPECT_EQ(First::Instance()->Panel->scale, Vec2(1));
}

TEST_F(PopupBase, AToastDropsTheNextAndGoesEarlyOnlyForATapWhileItStandsStill) {
  Toast::Show("A");
  Run(0.15);
  const Toast& toast = *Toast::Instance();
  Toast::Show("B");
  // The toast is still sliding in, so this tap is ignored. At 0.35 s it rests at -125 with its
  // first text, and the same tap then sends it away in time for "C".
  Tap(*toast.Render);
  Run(0.2);
  EXPECT_EQ(toast.TxtContent->text, "A");
  EXPECT_EQ(toast.Render->position.y, -125);

  Tap(*toast.Render);
  Run(0.6);
  Toast::Show("C");
  EXPECT_EQ(toast.TxtContent->text, "C");
}

// Laid out for a landscape screen, a popup would stand small in a tall window, and what covers
// the screen for it, sized for a landscape canvas, would leave a tall one's ends bare.
TEST_F(PopupBase, SpansATallWindowsWidthAndCoversItsScreenAsTheWindowTurns) {
  First::Show([] {});
  Run(1);
  const First& popup = *First::Instance();
  // A child of the panel, so the cover has to reach far beyond its parent to fill the window.
  GameObject& catcher = popup.Panel->AddChild("catcher");
  catcher.Add<ScreenCover>();
  struct Shape {
    Vec2 window;
    float panelWidth;
  };
  // Landscape windows scale by width / 1920 and tall ones by width / 960: 500 * 540 / 960 = 281.25
  // and 500 * 1280 / 1920 = 333.3.
  const Shape shapes[] = {
      {{1920, 1080}, 500}, {{540, 1170}, 281.25f}, {{1080, 2340}, 562.5f}, {{1280, 720}, 333.3f}};
  for (const auto& [window, panelWidth] : shapes) {
    Screen::Resize(window);
    Frame();
    EXPECT_NEAR(popup.Panel->ScreenRect().Size().x, panelWidth, 0.1f) << window.x;
    for (const GameObject* cover : {popup.Background.Get(), &catcher}) {
      const Rect rect = cover->ScreenRect();
      // Holding two opposite corners of the window means that the rectangle covers all of it.
      EXPECT_TRUE(rect.Contains(Vec2(0)) && rect.Contains(window))
          << window.x << " " << cover->name;
    }
  }
}

}  // namespace
}  // namespace lunora
