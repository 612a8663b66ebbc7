#pragma once

#include "match3/global/init_script.h"

namespace lunora::match3 {

/// Hides the rewarded-ad button on its object once ads of its kind have reached their cap.
class RewardedButton : public Component {
 public:
  RewardedAdsType type = RewardedAdsType::GetLifes;

  /// Says that `type` is set, and checks the cap now and whenever the button is shown.
  void SetEnabled() {
    typeSet_ = true;
    CheckLimit();
  }

  void CheckLimit() {
    if (InitScript::Instance()->RewardedReachedLimit(type)) Object().SetActive(false);
  }

 protected:
  void OnEnable() override {
    if (typeSet_) CheckLimit();
  }

 private:
  bool typeSet_ = false;
};

}  // namespace lunora::match3
