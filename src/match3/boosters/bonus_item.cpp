#include "match3/boosters/bonus_item.h"

#include "foundation/util/helper.h"

namespace lunora::match3 {
namespace {

const Vec2 kRocketScale{1.1f, 1};

}  // namespace

void BonusItem::OnEnable() {
  runOut_ = unlimitedCountdown->timeRunOut.Connect([this] { SetData(); });
}

void BonusItem::Init(const UserBonusData& entry) {
  data = entry;
  icon->Object().scale = IsRocket(data.type) ? kRocketScale : Vec2(1);
  btnImage->sprite = data.num > 0 ? enableIcon : disableIcon;
  btn->interactable = data.num > 0;
  count->text = std::to_string(data.num);
  checkIcon->SetActive(false);
  SetData();
}

void BonusItem::SetData() {
  const bool isUnlimited = data.IsUnlimited();
  data.isUsed = isUnlimited;
  amount->SetActive(!isUnlimited);
  icon->Object().SetActive(!isUnlimited);
  unlimited->Object().SetActive(isUnlimited);
  // A slot that is free to use must not look disabled, whatever its count.
  btn->animated = !isUnlimited;
  if (isUnlimited) {
    unlimited->sprite = data.UnlimitedIcon();
    unlimitedCountdown->StartCountdown(
        static_cast<double>(data.unlimitedUntil - Helper::CurrentUnixSeconds()));
  } else {
    icon->sprite = data.num > 0 ? data.EnabledIcon() : data.DisabledIcon();
  }
}

void BonusItem::OnClick() {
  // Not the clock, which runs out a tick before the slot does: unchoosing then would gain a bonus.
  if (IsShownUnlimited()) return;
  data.isUsed = !data.isUsed;
  data.num += data.isUsed ? -1 : 1;
  checkIcon->SetActive(data.isUsed);
}

}  // namespace lunora::match3
