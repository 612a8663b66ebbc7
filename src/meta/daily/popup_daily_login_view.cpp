#include "engine/motion/tween.h"
#include "foundation/kit/kit.h"
#include "foundation/kit/upright_layout.h"
#include "foundation/kit/window.h"
#include "meta/daily/daily_reward_panel.h"
#include "meta/daily/popup_daily_login.h"

namespace lunora::meta {
namespace {

constexpr int kDays = 7;
constexpr int kColumns = 3;

const Vec2 kCardSize{290, 318};
const Vec2 kLastCardSize{320, 684};
const Vec2 kCell{312, -366};

/// Six small cards in two rows, and beside them a tall one for the last day.
Place CardPlace(int day) {
  if (day == kDays - 1) return Place::At({468, -24}, kLastCardSize);
  const Vec2 cell(day % kColumns, day / kColumns);
  return Place::At(Vec2(-483, 159) + cell * kCell, kCardSize);
}

/// In a window taller than wide, the tall card stands under the six, and Lunoria beside it.
constexpr float kUprightFloor = -723;
Place UprightCardPlace(int day) {
  if (day == kDays - 1) return Place::At({200, kUprightFloor + kLastCardSize.y / 2}, kLastCardSize);
  const Vec2 cell(day % kColumns, day / kColumns);
  return Place::At(Vec2(-kCell.x, 516) + cell * kCell, kCardSize);
}

}  // namespace

void BuildPopupDailyLogin(GameObject& object) {
  auto& popup = object.Add<PopupDailyLogin>();
  GameObject& panel = Kit::WindowPopup(popup, "Daily Gifts", {1380, 900}).panel;
  panel.position.x += 140;
  auto& upright = object.Add<UprightLayout>();
  upright.Add(panel, Place::At({0, panel.position.y}, {1040, 1570}));

  upright.Add(Kit::Picture(panel, "Inset", "UI/inset", Place::At({0, -24}, {1296, 748})).Object(),
              Place::At({0, -24}, {976, 1422}));
  for (int day = 0; day < kDays; ++day) {
    GameObject& card = panel.AddChild("Day", CardPlace(day));
    upright.Add(card, UprightCardPlace(day));
    popup.rewardPanels.emplace_back(BuildDailyRewardPanel(card, day, day == kDays - 1));
  }
  Kit::CloseButton(panel).onClick.Connect(popup, [] { PopupDailyLogin::Hide(); });

  Place beside = Place::Pinned(Anchor::BottomLeft, {-150, -24}, {437, 589});
  beside.pivot = Anchor::Bottom;
  GameObject& host = Kit::Picture(panel, "Lunoria", "Heroine/lunoria", beside).Object();
  Place besideTheLast = Place::At({-250, kUprightFloor}, beside.size);
  besideTheLast.pivot = Anchor::Bottom;
  upright.Add(host, besideTheLast);
  upright.Apply();
  Tweens::Scale(host, {0.99f, 1.025f}, 1.2f).With(Ease::InOutSine).PingPong();
}

}  // namespace lunora::meta
