/*
 * Fills a tab with its title and icon, shows whether it is chosen, and passes clicks on. Both
 * SetupData overloads bind the tab's own value into onChosen_, so the click itself needs no
 * argument. A click does not mark the tab: its handler has to call SetActiveTab on the tabs of the
 * row, as SelectCategoryTab does.
 */
#include "home/shop/tab_item.h"

#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "foundation/config/game_data_manager.h"
#include "home/shop/furniture_display.h"

namespace lunora::home {

void TabItem::SetupData(FurnitureType category,
                        std::function<void(FurnitureType)> onFurnitureClick) {
  type = category;
  onChosen_ = std::bind_front(std::move(onFurnitureClick), category);
  SetTitle(std::string(ToString(category)));
  constexpr float kRoomBesideTitle = 36;
  // Measures the title, so SetTitle has to come first. The tab only ever widens: from 150, a text
  // of 130 gives 166, while one of 100 leaves it at 150.
  Object().size.x = std::max(Object().size.x, tabNameTxt->TextSize().x + kRoomBesideTitle);

  const auto& catalogue = GameDataManager::Instance()->GameConfigData.listFurniture;
  const auto sample = std::ranges::find(catalogue, category, &FurnitureOOP::type_name);
  // A category without a single piece keeps the icon and the button state that it was built with.
  if (sample == catalogue.end()) return Log::Info("NULL");
  tabIconImg->sprite = IconOrLock((*sample)->id);
  button->interactable = HasIcon((*sample)->id);
}

void TabItem::SetupData(std::string name, std::function<void(std::string)> onClick) {
  // Copies the name, because the next line moves it away.
  onChosen_ = std::bind_front(std::move(onClick), name);
  SetTitle(std::move(name));
  button->interactable = true;
}

void TabItem::SetTitle(std::string name) {
  Object().name = name;
  tabNameTxt->text = std::move(name);
  SetActiveTab(false);
}

void TabItem::SetActiveTab(bool value) {
  isChoosing = value;
  _activeImage->SetActive(value);
  tabNameTxt->style.color = value ? activeNameColor : disActiveNameColor;
}

void TabItem::LockItem() {
  if (tabIconImg) tabIconImg->sprite = LockSprite();
  button->interactable = false;
}

void TabItem::OnTabClicked() {
  // The chosen tab ignores clicks, so its handler does not run twice in a row.
  if (!isChoosing && onChosen_) onChosen_();
}

void MakeCategoryTabs(GameObject& row, const std::function<void(FurnitureType)>& onClick) {
  row.DestroyChildren();
  // Relies on the categories being numbered from 0 without gaps; one numbered after Bed would get
  // no tab.
  for (int type = 0; type <= static_cast<int>(FurnitureType::Bed); ++type) {
    Instantiate<TabItem>(TabItem::kCategoryPath, row)
        ->SetupData(static_cast<FurnitureType>(type), onClick);
  }
}

void SelectCategoryTab(GameObject& row, FurnitureType type) {
  // Hidden tabs are included, or one could come back still marked as chosen.
  for (TabItem* tab : row.GetAllInChildren<TabItem>(Include::Inactive)) {
    tab->SetActiveTab(tab->type == type);
  }
}

}  // namespace lunora::home
