#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/player/user_data.h"
#include "foundation/time/timer.h"

namespace lunora::match3 {

/// One bonus slot of the pre-play popup. It works on a copy of the record's entry, so that a choice
/// costs nothing until the level is started.
class BonusItem : public Component {
 public:
  Ref<Image> icon;
  Ref<GameObject> checkIcon;
  /// The badge, and the count on it.
  Ref<GameObject> amount;
  Ref<Label> count;
  /// The button's face with something to choose, and without.
  SpritePtr enableIcon;
  SpritePtr disableIcon;
  Ref<Image> btnImage;
  Ref<Button> btn;
  Ref<Image> unlimited;
  Ref<Timer> unlimitedCountdown;
  UserBonusData data;

  void Init(const UserBonusData& entry);
  /// Chooses the bonus, or takes the choice back.
  void OnClick();
  /// Shows the slot as unlimited and chosen, or else as counted and not chosen.
  void SetData();

 protected:
  void OnEnable() override;
  void OnDisable() override { runOut_.Reset(); }

 private:
  bool IsShownUnlimited() const { return unlimited->Object().IsActiveSelf(); }

  Subscription runOut_;
};

/// Adds an empty slot to `group`, named "Bonus1" for the `index` 0.
BonusItem& BuildBonusItem(GameObject& group, std::size_t index);

}  // namespace lunora::match3
