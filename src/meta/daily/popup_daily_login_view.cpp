#include "engine/motion/tween.h"
#include "foundation/kit/kit.h"
#include "foundation/kit/window.h"
#include "meta/daily/daily_reward_panel.h"
#include "meta/daily/popup_daily_login.h"

namespace lunora::meta {
namespace {

constexpr int kDays = 7;
constexpr int kColumns = 3;

/// Six small cards in two rows, and beside them a tall one for the last day.
Place CardPlace(int day) {
  if (day == kDays - 1) return Place::At({468, -24}, {320, 684});
  const Vec2 cell(day % kColumns, day / kColumns);
  return Place::At(Vec2(-483, 159) + cell * Vec2(312, -366), {290, 318});
}

}  // namespace

void BuildPopupDailyLogin(GameObject& object) {
  auto& popup = object.Add<PopupDailyLogin>();
  GameObject& panel = Kit::WindowPopup(popup, "Daily Gifts", {1380, 900}).panel;
  panel.position.x += 140;

  Kit::Picture(panel, "Inset", "UI/inset", Place::At({0, -24}, {1296, 748}));
  for (int day = 0; day < kDays; ++day) {
    GameObject& card = panel.AddChild("Day", CardPlace(day));
    popup.rewardPanels.emplace_back(BuildDailyRewardPanel(card, day, day == kDays - 1));
  }
  Kit::CloseButton(panel).onClick.Connect(popup, [] { PopupDailyLogin::Hide(); });

  Place beside = Place::Pinned(Anchor::BottomLeft, {-150, -24}, {437, 589});
  beside.pivot = Anchor::Bottom;
  GameObject& host = Kit::Picture(panel, "Lunoria", "Heroine/lunoria", beside).Object();
  Tweens::Scale(host, {0.99f, 1.025f}, 1.2f).With(Ease::InOutSine).PingPong();
}

}  // namespace lunora::meta
