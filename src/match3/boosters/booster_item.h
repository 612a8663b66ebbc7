#pragma once

#include "engine/ui/label.h"
#include "foundation/config/item_types.h"

namespace lunora::match3 {

/// The button of one booster beside the board. Its count is the player record's own.
class BoosterItem : public Component {
 public:
  BoostType type = BoostType::Hammer;
  Ref<Label> boostCount;
  /// The mark of a booster that is chosen ahead of a level. It cannot be armed meanwhile.
  bool check = false;
  /// Offers more when none is left.
  Ref<GameObject> plus;
  /// The cover of a button that cannot be armed, and the badge that it replaces.
  Ref<GameObject> Lock;
  Ref<GameObject> Indicator;
  Ref<GameObject> checkMark;
  /// Shines behind the armed booster.
  Ref<GameObject> halo;

  /// Arms this booster, or disarms it if it is armed.
  void ActivateBoost();
  void OpenBoostShop(BoostType kind);
  /// Spends one.
  void UseBoost();
  void UnCheckBoost();

  void LockBoost();
  /// One that has run out stays locked.
  void UnLockBoost();
  bool IsLocked() const { return Lock->IsActiveSelf(); }

  void InitBoost() { UnCheck(); }
  void Check() { SetChecked(true); }
  void UnCheck() { SetChecked(false); }
  void ShowPlus(bool show) { plus->SetActive(show); }
  /// Shows the record's count.
  void ShowCount();

 protected:
  void OnEnable() override { ShowCount(); }

 private:
  /// Null when the record has no entry of this kind.
  UserBoosterData* boostData() const;
  int Count() const;
  void SetChecked(bool checked);
};

}  // namespace lunora::match3
