/*
 * Shows received or bought rewards as tiles, and hands the caller's callback on when the popup
 * closes. Show packs its arguments into a Showing, which the first InitUI takes apart: SetData
 * stores the rewards and picks the panels for the type, then the second InitUI writes the message
 * and fills the tiles. Double goes through those last two steps again with a changed list.
 * onClose_ holds the waiting callback and is emptied as it is taken, so that one showing's
 * callback is not run twice.
 */
#include "meta/reward/popup_reward_receiving_manager.h"

#include "engine/audio/audio.h"
#include "foundation/audio/sounds.h"
#include "foundation/hud/hud_manager.h"
#include "foundation/tutorial/basic_tutorial_manager.h"
#include "online/ads/ads_manager.h"
#include "online/analytics/beacon_manager.h"

namespace lunora::meta {
namespace {

constexpr float kButtonPulseSeconds = 1.4f;
constexpr float kBoughtTileScale = 1.5f;

bool IsOnTutorial() {
  return BasicTutorialManager::Instance()->isOnTutorial;
}

}  // namespace

void ItemReceivingController::SetBonusReward(const BonusReward& reward) {
  const RewardDisplayItem item = DisplayItemOf(reward);
  SetIcon(item.icon);
  SetQuantity(item.quantity);
}

void PopupRewardReceivingManager::Show(std::vector<RewardDisplayItem> value, Type type,
                                       Action callback, Action doubleReward, bool isDouble,
                                       std::string content) {
  ShowWhenClear(Showing{std::move(value), type, std::move(callback), std::move(doubleReward),
                        isDouble, std::move(content)});
}

void PopupRewardReceivingManager::Appear() {
  HUDManager::Instance()->Hide();
  Popups::Appear();

  GameObject& button = doubleRewardBtn->Object();
  // A pulse left from an earlier showing would go on writing the scale and fight the new one.
  Tweens::Cancel(button);
  button.scale = Vec2(0);
  Tweens::Scale(button, 1, kButtonPulseSeconds).With(Ease::OutCirc);
}

void PopupRewardReceivingManager::Disappear(Action onClose) {
  HUDManager::Instance()->ShowUp();
  // Taking the callback out of onClose_ keeps the next InitUI from running it again as a replaced
  // one. It runs before the `onClose` of this call.
  Popups::Disappear([callback = std::exchange(onClose_, {}), onClose = std::move(onClose)] {
    if (callback) callback();
    if (onClose) onClose();
  });
}

void PopupRewardReceivingManager::InitUI(Showing showing) {
  // Whoever waits for the showing that this one replaces must not wait for ever.
  if (const Action replaced = std::exchange(onClose_, {})) replaced();
  Audio::Play(Sounds::Sfx_Expand_Room);
  SetData(std::move(showing.value), showing.type, std::move(showing.callback), showing.isDouble);
  InitUI(std::move(showing.doubleReward), showing.content);
}

void PopupRewardReceivingManager::SetData(std::vector<RewardDisplayItem> value, Type type,
                                          Action callback, bool isDouble) {
  // Overwrites whatever is waiting, so the first InitUI has to deal with the old callback before
  // it calls this.
  onClose_ = std::move(callback);
  data_ = std::move(value);
  type_ = type;

  const bool bought = type_ == Type::RECEIVE_ITEM_BOUGHT;
  leaderboard->SetActive(type_ == Type::RANK_REWARD);
  buyPanel->SetActive(bought);
  luckyPanel->SetActive(!bought);
  // Needs both the type and the flag: a RANK_REWARD does not show the button even if `isDouble` is
  // set.
  if (!bought) doubleRewardBtn->Object().SetActive(type_ == Type::RECEIVE_REWARD && isDouble);
  if (bought && IsOnTutorial()) buyButtons->SetActive(false);
  // Read after the buttons may have been hidden above, so a purchase in the tutorial gets the hint
  // in their stead.
  tapHint->SetActive(!bought || !buyButtons->IsActiveSelf());
}

void PopupRewardReceivingManager::InitUI(Action doubleReward, const std::string& content) {
  doubleReward_ = std::move(doubleReward);
  const bool bought = type_ == Type::RECEIVE_ITEM_BOUGHT;
  Label& message = bought ? *contentText : *leaderboardContent;
  // `content` replaces just the opening words, as the names are still added below. Without it, a
  // lamp and a chair give "You bought lamp chair ".
  message.text = content.empty() ? "You bought " : content;

  for (std::size_t i = 0; i < data_.size(); ++i) {
    ItemReceivingController& tile = Tile(i);
    tile.SetIcon(data_[i].icon);
    tile.SetQuantity(data_[i].quantity);
    tile.Object().scale = Vec2(bought ? kBoughtTileScale : 1);
    message.text += data_[i].name + " ";
  }
  // Tiles are reused and not destroyed. If an earlier showing made 5 and this one has 2 rewards,
  // the tiles at 2 to 4 are hidden.
  for (std::size_t i = 0; i < listItem.size(); ++i) {
    listItem[i]->Object().SetActive(i < data_.size());
  }
  secondListItemHolder->SetActive(data_.size() > maxPerRow);
  PresentRewardTiles(*this);
}

// Makes at most one tile per call, so `index` may not go beyond listItem.size(); the loop in
// InitUI counts up from 0 and keeps to that. Tiles from maxPerRow on go into the second row.
ItemReceivingController& PopupRewardReceivingManager::Tile(std::size_t index) {
  if (index == listItem.size()) {
    listItem.emplace_back(
        BuildRewardTile(index < maxPerRow ? *listItemHolder : *secondListItemHolder));
  }
  return *listItem[index];
}

void PopupRewardReceivingManager::ButtonLeftEvent() {
  Disappear();
}

void PopupRewardReceivingManager::ButtonRightEvent() {
  Disappear();
  Service<RewardEvents>().inventoryRequested();
}

void PopupRewardReceivingManager::OnPointerClick() {
  Disappear();
  if (IsOnTutorial()) Service<RewardEvents>().dismissedInTutorial();
}

void PopupRewardReceivingManager::DoubleRewardClick() {
  // The popup may be gone when the ad ends, so the callback holds a Ref and checks it before use.
  online::AdsManager::Instance()->ShowRewardAd([self = Ref(this)](online::AdShowResult) {
    if (self) self->Double();
  });
}

void PopupRewardReceivingManager::Double() {
  online::BeaconManager::PushEventByName(online::EVENT_TRACKING::ads_x2_lucky_spin_reward_complete);
  if (!data_.empty()) {
    // A copy, as the erase would leave a reference to the first element pointing at something
    // else. The doubled prize moves to the end: A, B becomes B, A, A.
    const RewardDisplayItem prize = data_.front();
    data_.erase(data_.begin());
    data_.insert(data_.end(), 2, prize);
  }
  // Has to run before the InitUI below, which replaces doubleReward_ with an empty action.
  if (doubleReward_) doubleReward_();
  Audio::Play(Sounds::Sfx_Collect_Claim);
  // `data_` and `onClose_` are passed as copies, since SetData assigns to these same fields. The
  // final false hides the button, so the prize is not offered for doubling again.
  SetData(data_, Type::RECEIVE_REWARD, onClose_, false);
  // The InitUI that takes a Showing would not do here: it would run onClose_ as replaced while the
  // popup is still open.
  InitUI({}, {});
}

}  // namespace lunora::meta
