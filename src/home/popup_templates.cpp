/*
 * Ties the template path of each home popup, and of the rows and tabs inside them, to the function
 * that builds it. RegisterHomePopups hands the pairs to Templates, so it has to run before
 * anything asks for one of these paths.
 */
#include "home/popup_templates.h"

#include "engine/scene/templates.h"
#include "home/chapters/popup_choose_room.h"
#include "home/chapters/popup_unlock_new_chapter.h"
#include "home/inventory/furn_inventory_item.h"
#include "home/inventory/popup_my_inventory.h"
#include "home/inventory/popup_receive_reward.h"
#include "home/shop/popup_buy.h"
#include "home/shop/popup_furniture.h"
#include "home/shop/popup_shop.h"
#include "home/shop/popup_shop_furniture.h"
#include "home/shop/tab_item.h"
#include "home/tasks/popup_task.h"

namespace lunora::home {

void RegisterHomePopups() {
  // Paths come from the constants of the classes themselves, so a renamed path needs no change
  // here, while a new popup or row needs a line of its own.
  const std::pair<std::string_view, Builder> templates[] = {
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
  // The table holds views of the paths, so a string is made from each for the registry.
  for (const auto& [path, build] : templates) Templates::Register(std::string(path), build);
}

}  // namespace lunora::home
