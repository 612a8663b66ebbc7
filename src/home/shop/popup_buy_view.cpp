/*
 * Builds the purchase popup and stores its parts in PopupBuy's fields. The title, the furniture's
 * picture and the price start empty, because InitUI and OnChangeCount fill them.
 */
#include "foundation/kit/kit.h"
#include "foundation/kit/window.h"
#include "home/shop/popup_buy.h"

namespace lunora::home {

void BuildPopupBuy(GameObject& object) {
  auto& popup = object.Add<PopupBuy>();
  GameObject& panel = Kit::WindowPopup(popup, "Buy", {1100, 680}).panel;

  popup.titleText =
      Kit::Text(panel, "titleText", "", Place::At({0, 186}, {960, 80}), Lettering::Ink(50));
  // The title holds a name from the catalogue, which should appear as written and not act as tags;
  // the price label does need its tags.
  popup.titleText->richText = false;

  GameObject& stand =
      Kit::Picture(panel, "stand", "UI/inset", Place::At({-270, -68}, {400, 380})).Object();
  Kit::Picture(stand, "glow", "UI/glow", Place::At({0, 0}, {380, 380}));
  popup._furnImage = Kit::Picture(stand, "_furnImage", "", Place::At({0, 0}, {300, 300}));

  Kit::Text(panel, "howMany", "How many?", Place::At({230, 92}, {440, 50}), Lettering::Ink(38));
  popup.countInput = BuildCountInput(panel, "countInput", Place::At({230, -6}, {460, 112}));
  popup.countInput->OnValueChange.Connect(popup, &PopupBuy::OnChangeCount);

  MyButton& confirm = Kit::TextButton(panel, "confirmBtn", "", Place::At({230, -186}, {460, 144}));
  confirm.onClick.Connect(popup, &PopupBuy::OnBuy);
  popup.confirmBtn = confirm;
  popup.confirmText = confirm.label;
  popup.disabledImage =
      Kit::Picture(confirm.Object(), "disabledImage", "UI/button_cream", Place::Fill()).Object();
  // The cover was added after the label and would hide the price, so the label goes in front
  // again.
  confirm.label->Object().MoveToFront();

  Kit::CloseButton(panel).onClick.Connect(popup, [] { PopupBuy::Hide(); });
}

}  // namespace lunora::home
