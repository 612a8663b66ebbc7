#pragma once

#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/frame/singleton.h"

namespace lunora::online {

/// The Login scene's controller. It prepares the run, reads the local record, logs the device in
/// when the guest button is pressed, and shows how far the loading has come.
class LoginManager : public Singleton<LoginManager> {
 public:
  Ref<Button> loginGuestButton;
  Ref<GameObject> logo;
  Ref<Label> versionText;
  Ref<Slider> loadingSlider;
  Ref<Label> progressPercentText;
  Ref<Dropdown> domainSelect;
  /// What is shown until the button is pressed.
  Ref<GameObject> launchUI;

  void LoginGuestButtonClicked();
  void StartAnimLogo();
  /// Moves the progress bar to `value`. When it is full, the home is loaded.
  void Loading(float value);

 private:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OfferLogin();
  void ShowLoading(bool loading);

  Tween barTween_;
};

/// Fills the Login scene.
void BuildLoginScene(GameObject& scene);

}  // namespace lunora::online
