/*
 * Connects the path of each template of the home to the function that builds it. Code elsewhere
 * asks for an object by path, as Instantiate does for tabs and Pool::Spawn for visitors, and so
 * depends on this registration having run first. The paths come from the classes themselves, so
 * that a changed path stays the same for both sides.
 */
#include "home/templates.h"

#include "engine/scene/templates.h"
#include "home/chapters/popup_choose_room.h"
#include "home/chapters/popup_unlock_new_chapter.h"
#include "home/edit/furn_color_item.h"
#include "home/edit/touch_manager.h"
#include "home/inventory/furn_inventory_item.h"
#include "home/inventory/popup_my_inventory.h"
#include "home/inventory/popup_receive_reward.h"
#include "home/room/interior.h"
#include "home/shop/popup_buy.h"
#include "home/shop/popup_furniture.h"
#include "home/shop/popup_shop.h"
#include "home/shop/popup_shop_furniture.h"
#include "home/shop/tab_item.h"
#include "home/tasks/popup_task.h"
#include "home/visitors/npc_manager.h"
#include "home/visitors/popup_claim_npc_reward.h"

namespace lunora::home {

void RegisterHomeTemplates() {
  // Pairs are matched by hand, and since the builders share one signature the compiler will not
  // notice a path beside the wrong builder. Both visitors use BuildNPC, which also takes a kind;
  // the small lambdas supply it to fit the one-argument form.
  const std::pair<std::string_view, Builder> templates[] = {
      {Interior::kTemplatePath, BuildInterior},
      {FurnColorItem::kTemplatePath, BuildFurnColorItem},
      {TouchManager::PickupFurnPrefab, BuildPickupArrow},
      {NPCManager::kBear, [](GameObject& object) { BuildNPC(object, "bear"); }},
      {NPCManager::kFox, [](GameObject& object) { BuildNPC(object, "fox"); }},
      {PopupClaimNPCReward::kTemplate.path, BuildPopupClaimNPCReward},
      {TabItem::kCategoryPath, BuildCategoryTab},
      {TabItem::kTitledPath, BuildTitledTab},
      {ShopFurnItem::kTemplatePath, BuildShopFurnItem},
      {PopupShop::kTemplate.path, BuildPopupShop},
      {PopupBuy::kTemplate.path, BuildPopupBuy},
      {PopupFurniture::kTemplate.path, BuildPopupFurniture},
      {PopupShopFurniture::kTemplate.path, BuildPopupShopFurniture},
      {FurnInventoryItem::kTemplatePath, BuildFurnInventoryItem},
      {PopupMyInventory::kTemplate.path, BuildPopupMyInventory},
      {RewardItem::kTemplatePath, BuildRewardItem},
      {PopupReceiveReward::kTemplate.path, BuildPopupReceiveReward},
      {ChapterTab::kTemplatePath, BuildChapterTab},
      {PopupChooseRoom::kTemplate.path, BuildPopupChooseRoom},
      {PopupUnlockNewChapter::kTemplate.path, BuildPopupUnlockNewChapter},
      {TaskItem::kTemplatePath, BuildTaskItem},
      {PopupTask::kTemplate.path, BuildPopupTask}};
  // A new template needs just a row in the table above; a class whose row is left out still
  // compiles.
  for (const auto& [path, build] : templates) Templates::Register(path, build);
}

}  // namespace lunora::home
