#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "foundation/frame/singleton.h"
#include "foundation/time/timer.h"

namespace lunora::inline foundation {

/// What the top bar asks of the screens above it, as `Service<HudEvents>()`.
struct HudEvents {
  Signal<> settingsClicked;
};

/// The top bar: currencies, lives with their countdown, and the settings button. It lasts for the
/// whole run, and each screen chooses one of its layouts.
class HUDManager : public Singleton<HUDManager> {
 public:
  Ref<Label> _userGoldTxt;
  Ref<Label> _userStarTxt;
  Ref<Label> _userCheeseTxt;
  Ref<GameObject> goldIcon;
  Ref<GameObject> starIcon;
  /// The four groups that the layouts switch.
  Ref<GameObject> heartComponent;
  Ref<GameObject> settingComponent;
  Ref<GameObject> cheeseComponent;
  Ref<GameObject> goldComponent;
  /// Shown in every layout, but only to a player who has stars.
  Ref<GameObject> starComponent;
  Ref<LayoutGroup> horizontalLayout;
  Ref<Timer> timer;
  Ref<Label> livesTxt;
  /// Covers the number of lives while they are unlimited.
  Ref<GameObject> unlimitedLive;

  /// The home's layout: lives, gold and settings, at the right.
  void Show();
  /// Gold alone, at the left.
  void ShowShop();
  /// Gold alone.
  void ShowWin();
  /// Cheese and gold.
  void ShowLuckyWheel();
  /// Brings the bar back in the layout that it had.
  void ShowUp();
  void Hide();

  void ShowAll();
  /// Takes the lives and the settings button away.
  void HideAll();
  void ShowStar();

  /// Shows the lives, and counts down to the next one or to the end of unlimited lives.
  void LiveHandle();
  void SetGoldText();
  void SetStarText();
  void SetCheeseText();

  void OnSettingButtonClicked();

  void MockAddGold(int value);
  void MockAddStar(int value);
  void MockAddCheese(int value);

  GameObject& GetGoldTransform() const { return _userGoldTxt->Object(); }
  GameObject& GetStarTransform() const { return _userStarTxt->Object(); }
  /// The middle of the screen, in its pixels.
  Vec2 CenterPosition() const;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetControlsShown(bool shown);
  void RecomputeLives();

  std::vector<Subscription> subscriptions_;
};

/// Adds the top bar, hidden, to outlive `scene`.
void BuildHud(GameObject& scene);

}  // namespace lunora::inline foundation
