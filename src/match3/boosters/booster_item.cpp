/*
 * Drives one booster button: its count, lock, check mark and armed look. The count is read from
 * the player record on each use and not kept here. Presses are passed to the BoosterControl, which
 * decides what is armed and calls back to lock, unlock or spend.
 */
#include "match3/boosters/booster_item.h"

#include "engine/scene/find.h"
#include "foundation/player/user_data_manager.h"
#include "match3/boosters/boost_shop.h"
#include "match3/boosters/booster_control.h"
#include "match3/effects/sound_base.h"
#include "match3/level/level_manager.h"
#include "match3/level/level_records.h"

namespace lunora::match3 {
namespace {

constexpr float kArmedScale = 1.2f;

}  // namespace

UserBoosterData* BoosterItem::boostData() const {
  // Null if the record has no entry for this kind, which Count treats as 0.
  return UserDataManager::Instance()->UserData.FindBooster(type);
}

int BoosterItem::Count() const {
  return boostData() ? boostData()->num : 0;
}

void BoosterItem::ShowCount() {
  if (!boostData()) return;
  boostCount->text = std::to_string(Count());
  if (!check) ShowPlus(Count() <= 0);
}

void BoosterItem::ActivateBoost() {
  const LevelManager& level = LevelManager::THIS();
  if (Count() <= 0) return;
  // Tested before the lock and the game state, so that an armed booster can be put back whatever
  // those say.
  if (level.boosters->ActivatedBoost() == this) return UnCheckBoost();
  if (IsLocked() || check) return;
  if (!level.IsPlaying() && level.gameStatus() != GameState::Map) return;

  level.boosters->SetActivatedBoost(this);
  // The control may have refused the shuffle, or fired and disarmed it within the call. Either way
  // the button must not take on the armed look, as nothing would come to reset it.
  if (level.boosters->ActivatedBoost() != this) return;
  Object().scale = Vec2(kArmedScale);
  halo->SetActive(true);
}

void BoosterItem::OpenBoostShop(BoostType kind) {
  SoundBase::Play(Sound::click);
  Find::First<BoostShop>(Include::Inactive)->SetBoost(kind);
}

void BoosterItem::UseBoost() {
  if (UserBoosterData* entry = boostData()) --entry->num;
  // Saved after the count has dropped, so that the record holds the new number.
  SaveSpend();
  ShowCount();
}

void BoosterItem::UnCheckBoost() {
  LevelManager::THIS().boosters->SetActivatedBoost(nullptr);
}

void BoosterItem::LockBoost() {
  Lock->SetActive(true);
  Indicator->SetActive(false);
}

void BoosterItem::UnLockBoost() {
  // The armed look goes first, even if the button is locked right after: a booster whose last unit
  // was just spent returns to scale 1 and then gets its lock.
  Object().scale = Vec2(1);
  halo->SetActive(false);
  if (Count() <= 0) return LockBoost();
  Lock->SetActive(false);
  Indicator->SetActive(true);
}

void BoosterItem::SetChecked(bool checked) {
  check = checked;
  checkMark->SetActive(checked);
  // The check mark and the count share the badge, so just one of them shows at a time.
  boostCount->Object().SetActive(!checked);
}

}  // namespace lunora::match3
