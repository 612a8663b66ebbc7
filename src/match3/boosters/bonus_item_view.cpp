/*
 * Assembles the widget tree of a bonus slot and wires it to a BonusItem component. Pictures and
 * texts that depend on the bonus are left empty here, and BonusItem::Init fills them in.
 */
#include <fmt/format.h>

#include "engine/resources/resources.h"
#include "foundation/kit/kit.h"
#include "match3/boosters/bonus_item.h"

namespace lunora::match3 {

BonusItem& BuildBonusItem(GameObject& group, std::size_t index) {
  const Place corner = Place::At({76, -64}, {72, 72});
  MyButton& button =
      Kit::IconButton(group, fmt::format("Bonus{}", index + 1), "", Place::At({0, 0}, {184, 190}));
  GameObject& object = button.Object();
  // The slot stays inactive while it is put together, because BonusItem::OnEnable connects to the
  // countdown timer, which is only assigned further down. Activating it earlier would use an empty
  // reference.
  object.SetActive(false);
  auto& slot = object.Add<BonusItem>();
  slot.btn = button;
  slot.btnImage = button.image;
  slot.icon = button.icon;
  slot.enableIcon = Resources::LoadSprite("UI/button_blue");
  slot.disableIcon = Resources::LoadSprite("UI/button_cream");
  button.onClick.Connect(slot, &BonusItem::OnClick);

  slot.count = Kit::CountBadge(object, "amount", corner, "UI/badge_red");
  // The badge around the label, so that hiding it takes the count along.
  slot.amount = slot.count->Object().Parent();

  slot.checkIcon =
      Kit::Picture(object, "checkIcon", "LevelPopups/chosen", Place::At({0, 0})).Object();

  slot.unlimited = Kit::Picture(object, "unlimited", "", Place::At({0, 14}, {148, 148}));
  GameObject& plate = Kit::Picture(slot.unlimited->Object(), "Plate", "UI/plate_dark",
                                   Place::At({0, -98}, {196, 56}))
                          .Object();
  slot.unlimitedCountdown = object.Add<Timer>();
  slot.unlimitedCountdown->timerText = Kit::Text(
      plate, "unlimitedCountdown", "", Place::Fill({8, 0, 8, 0}), Lettering::Outlined(34));
  object.SetActive(true);
  return slot;
}

}  // namespace lunora::match3
