/*
 * Fills a colour swatch and reports taps on it. SetData stores the colour that OnColorClicked
 * later hands to MenuManager, while the chosen flag, which can also be changed without refilling
 * the swatch, decides whether a tap is passed on.
 */
#include "home/edit/furn_color_item.h"

#include "foundation/kit/kit.h"
#include "home/menu/menu_manager.h"

namespace lunora::home {

void FurnColorItem::SetData(std::string color, SpritePtr sprite, bool isChoosing, bool isLock) {
  color_ = std::move(color);
  Object().name = "Color " + color_;
  _furnImage->sprite = std::move(sprite);
  _isLockGroup->SetActive(isLock);
  SetChoosingThisColor(isChoosing);
}

void FurnColorItem::SetChoosingThisColor(bool value) {
  isChoosing_ = value;
  _activeImage->SetActive(value);
}

void FurnColorItem::OnColorClicked() {
  // A tap on the swatch that is already chosen does nothing, so the menu is only told of a
  // different colour.
  if (!isChoosing_) MenuManager::Instance()->SetChangeColorTempFurn(color_);
}

void BuildFurnColorItem(GameObject& object) {
  object.size = {150, 150};
  auto& item = object.Add<FurnColorItem>();
  object.Add<MyButton>().onClick.Connect(item, &FurnColorItem::OnColorClicked);
  Kit::Picture(object, "Card", "UI/card", Place::Fill());
  item._activeImage =
      Kit::Picture(object, "_activeImage", "UI/card_selected", Place::Fill()).Object();
  item._furnImage = Kit::Picture(object, "_furnImage", "", Place::Fill(Insets::All(16)));
  item._isLockGroup =
      Kit::Picture(object, "_isLockGroup", "Icons/lock", Place::Fill(Insets::All(34))).Object();
}

}  // namespace lunora::home
