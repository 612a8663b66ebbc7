// What a part of the record can only answer with the help of the running game.

#include "engine/resources/resources.h"
#include "foundation/config/game_data_manager.h"
#include "foundation/player/user_data.h"
#include "foundation/util/helper.h"

namespace lunora::inline foundation {
namespace {

// The pointer to member says which of the slot's icon paths to load, so the three icon methods
// share one lookup.
SpritePtr BonusIcon(ItemsTypes type, std::string BonusData::*icon) {
  const BonusData* slot = GameDataManager::Instance()->GameConfig.FindBonus(type);
  return slot ? Resources::LoadSprite(slot->*icon) : nullptr;
}

}  // namespace

FurniturePtr UserFurnitureOOP::FurnData() const {
  // Looked up at first use and then kept in the piece; a null result is not remembered, so the
  // next call searches again.
  if (!furnData) furnData = GameDataManager::Instance()->GameConfigData.FindFurniture(id);
  return furnData;
}

bool UserBonusData::IsUnlimited() const {
  // The end instant itself no longer counts, and the default of 0 means no period.
  return Helper::CurrentUnixSeconds() < unlimitedUntil;
}

SpritePtr UserBonusData::EnabledIcon() const {
  return BonusIcon(type, &BonusData::icon);
}

SpritePtr UserBonusData::DisabledIcon() const {
  return BonusIcon(type, &BonusData::disableIcon);
}

SpritePtr UserBonusData::UnlimitedIcon() const {
  return BonusIcon(type, &BonusData::unlimitedIcon);
}

}  // namespace lunora::inline foundation
