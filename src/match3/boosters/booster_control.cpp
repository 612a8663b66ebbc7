/*
 * Keeps at most one booster armed and carries out its effect. A button arms its booster through
 * SetActivatedBoost, which locks the others, and a press on a piece then reaches UseOn. Once the
 * effect has begun, SpendArmed takes one off the count and disarms.
 */
#include "match3/boosters/booster_control.h"

#include "foundation/player/user_data_manager.h"
#include "match3/board/item.h"
#include "match3/boosters/booster_item.h"
#include "match3/boosters/booster_strikes.h"
#include "match3/level/level_manager.h"
#include "match3/turn/turn_loop.h"

namespace lunora::match3 {

void BoosterControl::SetActivatedBoost(Ref<BoosterItem> booster) {
  const bool isShuffle = booster && booster->type == BoostType::Shuffle;
  // A reshuffle would take away the pieces that the turn is waiting for.
  if (isShuffle && !LevelManager::THIS().turn->IsSettled()) return;

  // Set before the locking, which spares the armed booster by comparing with this field.
  activatedBoost_ = booster;
  if (!booster) return UnLockBoosts();
  LockBoosts();
  if (!isShuffle) return;
  WaveWand();
  SpendArmed();
}

void BoosterControl::LockBoosts() {
  for (const Ref<BoosterItem>& booster : InGameBoosts) {
    if (booster != activatedBoost_) booster->LockBoost();
  }
}

void BoosterControl::UnLockBoosts() {
  for (const Ref<BoosterItem>& booster : InGameBoosts) booster->UnLockBoost();
}

bool BoosterControl::UseOn(Item& piece) {
  if (!activatedBoost_) return false;
  switch (activatedBoost_->type) {
    case BoostType::Hammer:
      // Refused before anything is spent, so the hammer stays armed and the press counts as an
      // ordinary one.
      if (piece.currentType == ItemsTypes::RAINBOW || piece.IsIngredient()) return false;
      SwingHammer(piece);
      break;
    case BoostType::Cart:
      RollCart(piece);
      break;
    case BoostType::Magnet:
      PullWithMagnet(piece);
      break;
    default:
      return false;
  }
  SpendArmed();
  return true;
}

void BoosterControl::SpendArmed() {
  // Spending comes first, while the armed booster is still known. Disarming then unlocks the
  // buttons by the new count, so one that fell to 0 is locked.
  activatedBoost_->UseBoost();
  SetActivatedBoost(nullptr);
}

void BoosterControl::Credit(BoostType type, int count) {
  UserDataManager& player = *UserDataManager::Instance();
  // A booster the player has never owned gets an entry of 0 first. Without an entry its button
  // would not show a count.
  if (!player.UserData.FindBooster(type)) player.UserData.boosterData.push_back({type, 0});
  player.AddReward({{RewardGroupType::Booster, static_cast<int>(type), count}});
  for (const Ref<BoosterItem>& booster : InGameBoosts) booster->ShowCount();
  // With a booster armed, unlocking would shrink its button, put out its halo and free the others.
  if (!activatedBoost_) UnLockBoosts();
}

}  // namespace lunora::match3
