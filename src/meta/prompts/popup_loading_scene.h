#pragma once

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/frame/scene_name.h"
#include "foundation/popups/popups.h"

namespace lunora::meta {

/// Runs a progress bar for a fixed time, and then changes the scene.
class PopupLoadingScene : public Popup<PopupLoadingScene> {
 public:
  static constexpr PopupTemplate kTemplate{"Prefabs/Popups/PopupLoadingScene", PopupCanvas::Four};

  Ref<Slider> loadingSlider;
  Ref<Label> progressPercentText;
  Ref<Label> progressInfoText;
  float fakeLoadingDuration = 1;

  void InitUI(SceneName nextSceneName);
};

void BuildPopupLoadingScene(GameObject& object);

}  // namespace lunora::meta
