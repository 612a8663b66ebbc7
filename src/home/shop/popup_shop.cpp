/*
 * Lists the furniture that gold can buy and switches between the shop's sections and categories.
 * InitUI makes the category tabs, picks the first category and opens the furniture section; a
 * category tab then leads through OnShopFurnTabItemClicked to OnSale and the cards. The cards in
 * listFurnItem_ are kept and refilled from one category to the next.
 */
#include "home/shop/popup_shop.h"

#include "engine/scene/pool.h"
#include "foundation/config/game_data_manager.h"
#include "foundation/hud/hud_manager.h"
#include "foundation/tutorial/basic_tutorial_manager.h"
#include "home/menu/menu_manager.h"
#include "home/shop/furniture_display.h"
#include "home/shop/tab_item.h"

namespace lunora::home {

std::vector<FurniturePtr> PopupShop::OnSale(FurnitureType type) {
  // This is a copy, so that the filter leaves the catalogue itself whole.
  std::vector<FurniturePtr> entries = GameDataManager::Instance()->GameConfigData.listFurniture;
  std::erase_if(entries, [type](const FurniturePtr& entry) {
    return entry->costGold <= 0 || !IsOfType(*entry, type) || !HasIcon(entry->id);
  });
  return entries;
}

void PopupShop::Appear() {
  Popups::Appear();
  MenuManager::Instance()->popupShop = this;
}

void PopupShop::InitUI() {
  HUDManager::Instance()->ShowShop();
  const bool guided = BasicTutorialManager::Instance()->isOnTutorial;
  // The tabs must exist before a category is selected among them.
  SetupTabs(guided);
  OnShopFurnTabItemClicked(guided ? FurnitureType::Bed : FurnitureType::All);
  OnShopTabClicked(kFurnitureSection);
}

void PopupShop::Disappear(Action onClose) {
  Popups::Disappear(std::move(onClose));
  if (BasicTutorialManager::Instance()->tutorialState != TutorialState::TaskBuyStuffPopUp) {
    HUDManager::Instance()->Show();
  }
}

void PopupShop::OnShopTabClicked(int index) {
  currentTabIndex = index;
  for (int i = 0; const Section& section : sections) {
    const bool selected = i++ == index;
    section.content->SetActive(selected);
    section.activeImage->SetActive(selected);
    section.title->style = selected ? activeTitleStyle : inactiveTitleStyle;
  }
}

void PopupShop::SetupTabs(bool locked) {
  // The exchange returns the old flag and sets it in one step, so the tabs are made just once
  // however often InitUI runs.
  if (std::exchange(isSetupTabFurn_, true)) return;
  MakeCategoryTabs(*shopTabContainTransform,
                   std::bind_front(&PopupShop::OnShopFurnTabItemClicked, this));
  if (!locked) return;
  for (TabItem* tab : shopTabContainTransform->GetAllInChildren<TabItem>(Include::Inactive)) {
    tab->LockItem();
  }
}

void PopupShop::OnShopFurnTabItemClicked(FurnitureType type) {
  ShowAllFurnituresByType(type);
  SelectCategoryTab(*shopTabContainTransform, type);
}

void PopupShop::ShowAllFurnituresByType(FurnitureType type) {
  size_t shown = 0;
  for (const FurniturePtr& entry : OnSale(type)) {
    // A new card is spawned only when the kept ones run out.
    if (shown == listFurnItem_.size()) {
      listFurnItem_.emplace_back(
          Pool::Spawn<ShopFurnItem>(ShopFurnItem::kTemplatePath, *furnList->content));
    }
    listFurnItem_[shown++]->SetData(entry);
  }
  // Cards beyond the current list are switched off, not removed: after 20 pieces, a category with
  // 5 refills the first 5 and hides the other 15.
  for (size_t i = 0; i < listFurnItem_.size(); ++i) listFurnItem_[i]->Object().SetActive(i < shown);
  furnList->ScrollToStart();
}

}  // namespace lunora::home
