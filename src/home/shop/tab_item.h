#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/config/furniture.h"

namespace lunora::home {

/// One tab of a row of tabs: either a furniture category with a sample for its icon, or a title.
class TabItem : public Component {
 public:
  static constexpr std::string_view kCategoryPath = "Prefabs/Rows/CategoryTab";
  static constexpr std::string_view kTitledPath = "Prefabs/Rows/TitledTab";

  /// Only a category has one.
  Ref<Image> tabIconImg;
  Ref<Label> tabNameTxt;
  Ref<GameObject> _activeImage;
  Color activeNameColor{1};
  Color disActiveNameColor{1};
  Ref<Button> button;
  bool isChoosing = false;
  FurnitureType type = FurnitureType::All;

  const std::string& title() const { return tabNameTxt->text; }

  /// A category whose sample has no icon yet is locked.
  void SetupData(FurnitureType category, std::function<void(FurnitureType)> onFurnitureClick);
  void SetupData(std::string name, std::function<void(std::string)> onClick);

  void SetActiveTab(bool value);
  void LockItem();
  void OnTabClicked();

 private:
  void SetTitle(std::string name);

  Action onChosen_;
};

/// Fills `row` with a tab for each furniture category, in place of what it held.
void MakeCategoryTabs(GameObject& row, const std::function<void(FurnitureType)>& onClick);

/// Selects the tab of `type` in `row`, and no other.
void SelectCategoryTab(GameObject& row, FurnitureType type);

void BuildCategoryTab(GameObject& object);
void BuildTitledTab(GameObject& object);

}  // namespace lunora::home
