/*
 * Prices the chosen count, shows whether the player can pay, and on buying swaps the gold for the
 * furniture. InitUI sets the piece, changes of the count go through OnChangeCount, and OnBuy
 * checks the gold again before it trades. The label, the check and the charge agree because they
 * all take their price from PriceOf.
 */
#include "home/shop/popup_buy.h"

#include <fmt/format.h>

#include "foundation/frame/sprite_asset.h"
#include "foundation/kit/style.h"
#include "foundation/player/user_data_manager.h"
#include "foundation/popups/toast.h"
#include "home/edit/expansion_request.h"
#include "home/shop/furniture_display.h"
#include "meta/reward/popup_reward_receiving_manager.h"
#include "online/analytics/beacon_manager.h"

namespace lunora::home {
namespace {

const Color kCannotPay{1, 0, 0, 1};

}  // namespace

void PopupBuy::InitUI(FurniturePtr furnitureSo) {
  // Set before the count is reset, because OnChangeCount reads the price from it.
  furnData_ = std::move(furnitureSo);
  titleText->text = "Confirm buying " + furnData_->furnName + "?";
  _furnImage->sprite = IconOrLock(furnData_->id);
  countInput->Reset();
}

int64_t PopupBuy::PriceOf(int count) const {
  // Widened before multiplying: 50,000 pieces at 50,000 gold come to 2,500,000,000, more than a
  // 32-bit int holds.
  return int64_t{count} * furnData_->costGold;
}

bool PopupBuy::CanPay(int count) const {
  return SpendableGold() >= PriceOf(count);
}

void PopupBuy::OnChangeCount(int value) {
  const bool canPay = CanPay(value);
  confirmText->text =
      fmt::format(R"(<size=50><sprite name="{0}"></size> {1})", SpriteAsset::COIN, PriceOf(value));
  confirmText->style.color = canPay ? kWhite : kCannotPay;
  confirmText->style.outlineColor = canPay ? Palette::DarkGreen : kWhite;
  confirmBtn->interactable = canPay;
  confirmBtn->animated = canPay;
  disabledImage->SetActive(!canPay);
}

void PopupBuy::OnBuy() {
  const int count = countInput->Value();
  // The gold may have changed since the count was last looked at.
  if (!CanPay(count)) {
    // Redraws the price and disables the button, so that the popup matches the gold that is left.
    OnChangeCount(count);
    return Toast::Show(kNotEnoughGold);
  }

  UserDataManager& player = *UserDataManager::Instance();
  // Queues the furniture. DoAddListRewardItemToUserData takes no arguments and works from what was
  // queued, so it has to come later.
  player.AddOneRewardToListTemp({furnData_->id, RewardType::Furniture, RewardSource::Buy, count});
  player.AddGold(static_cast<int>(-PriceOf(count)));
  player.DoAddListRewardItemToUserData();

  using Reward = meta::PopupRewardReceivingManager;
  Reward::Show({{.icon = IconOrLock(furnData_->id), .name = furnData_->furnName}},
               Reward::Type::RECEIVE_ITEM_BOUGHT);
  online::BeaconManager::PushEventFurnitureInteract(online::EVENT_TRACKING::buy_furniture, "0",
                                                    furnData_->id, furnData_->furnName);
  Hide();
}

}  // namespace lunora::home
