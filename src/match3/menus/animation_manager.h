#pragma once

#include <string_view>

#include "match3/global/init_script.h"

namespace lunora::match3 {

/// Opens and closes one of the level's menus. What its buttons and the end of its animation lead to
/// depends on the name of its object: "PrePlay" is the intro panel, "MenuPause" the pause menu.
class AnimationManager : public Component {
 public:
  /// The clip of the object's animator that brings the menu in.
  static constexpr char kShowClip[] = "show";

  /// The menu starts its animation by itself. Otherwise that is played after `waitForLoadScene`.
  bool PlayOnEnable = false;
  float waitForLoadScene = 0;
  /// The kind of ad that the menu's "Video" button shows, if it has one.
  RewardedAdsType rewardedAdsType = RewardedAdsType::GetLifes;

  /// For the end of the menu's animation.
  void OnFinished();
  void CloseMenu();
  /// For the menu's play button.
  void Play();
  /// Takes `price` gems and closes the menu. Tells whether there were enough.
  bool BuyBoost(int price);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  Routine IEPlayAnimation();
  bool Is(std::string_view name) const { return Object().name == name; }
};

}  // namespace lunora::match3
