/*
 * Fills in a popup's `Background` and `Panel`. `WindowPopup` starts from `BarePopup` and decorates
 * the panel it returns.
 */
#include "foundation/kit/window.h"

#include "foundation/popups/portrait_zoom.h"

namespace lunora::inline foundation::Kit {

GameObject& BarePopup(Popups& popup, Vec2 size) {
  GameObject& root = popup.Object();
  root.SetPlace(Place::Fill());
  // The sheet is added before the panel, so that it lies behind it.
  popup.Background = Dimmer(root, "Background").Object();
  popup.Panel = root.AddChild("Panel", Place::At({0, 0}, size));
  root.Add<PortraitZoom>(*popup.Panel);
  return *popup.Panel;
}

Window WindowPopup(Popups& popup, std::string title, Vec2 size) {
  GameObject& panel = BarePopup(popup, size);
  // The ribbon sticks out at the top, so the whole looks centred a little lower.
  panel.position.y = -24;
  Picture(panel, "frame", "UI/panel", Place::Fill());
  // The ribbon is 260 narrower than the panel, within limits: a width of 900 gives 640, and 1040
  // or more gives 780.
  const Vec2 ribbon{std::clamp(size.x - 260, 440.f, 780.f), 130};
  return {panel,
          Ribbon(panel, "ribbon", std::move(title), Place::Pinned(Anchor::Top, {0, -14}, ribbon))};
}

MyButton& CloseButton(GameObject& panel, std::string name) {
  return PictureButton(panel, std::move(name), "UI/close",
                       Place::Pinned(Anchor::TopRight, {-30, -30}, Vec2(120)));
}

}  // namespace lunora::inline foundation::Kit
