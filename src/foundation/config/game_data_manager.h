#pragma once

#include <string_view>

#include "engine/render/sprite.h"
#include "foundation/config/game_config.h"
#include "foundation/frame/singleton.h"

namespace lunora::inline foundation {

/// Holds the game's two configurations: the one that ships with it, and the one that the back-end
/// sends at every login.
class GameDataManager : public Singleton<GameDataManager> {
 public:
  GameConfigSO GameConfig;
  /// Empty until the first login.
  foundation::GameConfigData GameConfigData;

  /// Takes the back-end's reply. One that cannot be read is logged and changes nothing.
  void GetGameConfigServer(std::string_view data);

  /// The same for the reply's furniture catalogue alone.
  void SetFurniture(std::string_view data);

  /// The icon of a reward, or null.
  SpritePtr GetSpriteBelongToBonusReward(const BonusReward& bonusReward) const;

 private:
  void Awake() override;
};

}  // namespace lunora::inline foundation
