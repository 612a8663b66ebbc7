#include "meta/offers/offer_item.h"

#include "engine/ui/layout_group.h"
#include "foundation/config/game_data_manager.h"
#include "meta/offers/offer_rules.h"
#include "meta/reward/popup_reward_receiving_manager.h"

namespace lunora::meta {
namespace {

/// How far above the "More" slot the overflow list stands.
const Vec2 kOverflowOffset{0, 200};
/// The tail's centre lies this far below the lower edge of the list, whose outline it covers.
constexpr float kTailBelowEdge = 2;

/// Moves `object`, whose pivot is its centre, the least way that puts all of it inside its parent.
void KeepInside(GameObject& object) {
  const Vec2 room = glm::max((object.Parent()->Size() - object.Size()) / 2.f, Vec2(0));
  object.position = glm::clamp(object.position, -room, room);
}

}  // namespace

void OfferItem::Init(const std::string& productId, GameObject& container, Action overflowCallback) {
  overflowContainer_ = container;
  overflowCallback_ = std::move(overflowCallback);
  iapItem->SetProductId(productId);
  const IAPPlan* plan = FindPlan(GameDataManager::Instance()->GameConfigData.listPlan, productId);
  if (!plan) return;

  gold->text = DescribeGold(*plan);
  RewardTexts texts = DescribeRewards(*plan, rewardItems.size());
  for (std::size_t i = 0; i < rewardItems.size(); ++i) {
    const bool used = i < texts.slots.size();
    rewardItems[i]->Object().Parent()->SetActive(used);
    if (used) rewardItems[i]->text = texts.slots[i];
  }
  overFlowList_ = std::move(texts.overflow);
  moreButton->Object().SetActive(!overFlowList_.empty());

  iapItem->purchaseComplete = [self = Ref(this), plan = *plan] {
    if (self && self->complete) self->complete();
    PopupRewardReceivingManager::Show(DisplayListOf(plan.item, plan.furniture, plan.gold),
                                      PopupRewardReceivingManager::Type::RECEIVE_REWARD);
  };
}

void OfferItem::OnClickMore() {
  if (overFlowList_.empty()) return;
  GameObject& container = *overflowContainer_;
  container.DestroyChildren();
  for (const std::string& text : overFlowList_) makeSlot(container).text = text;
  overflowCallback_();

  container.Get<LayoutGroup>()->Arrange();
  container.SetWorldPosition(rewardItems.back()->Object().WorldPosition() + kOverflowOffset);
  const float aboveSlot = container.position.x;
  KeepInside(container);
  if (overflowTail) {
    const float edge = container.position.y - container.Size().y / 2;
    overflowTail->position = {aboveSlot, edge - kTailBelowEdge};
  }
}

}  // namespace lunora::meta
