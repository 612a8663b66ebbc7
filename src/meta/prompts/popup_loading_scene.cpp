/*
 * Plays a progress bar and then loads the next scene. The progress measures no real work: a tween
 * counts from 1 to 100 over fakeLoadingDuration, and LoadScene is called only when it has ended.
 */
#include "meta/prompts/popup_loading_scene.h"

#include <fmt/format.h>

#include "foundation/frame/scene_load_manager.h"
#include "foundation/kit/controls.h"
#include "foundation/kit/kit.h"
#include "foundation/kit/window.h"

namespace lunora::meta {

void PopupLoadingScene::InitUI(SceneName nextSceneName) {
  constexpr float kWhole = 100;
  loadingSlider->SetValue(0);
  progressInfoText->text = "Updating...";
  progressPercentText->text = "1%";
  // Bar and text both drop the fraction, so they agree: at 37.8 the bar stands at 0.37 and the
  // text says "37 %".
  const auto show = [this](float percent) {
    loadingSlider->SetValue(std::floor(percent) / kWhole);
    progressPercentText->text = fmt::format("{0} %", static_cast<int>(percent));
  };
  // The follow-up captures the scene's name by value, as the parameter is gone by the time the
  // tween ends.
  Tweens::Value(Object(), 1, kWhole, fakeLoadingDuration, show).Then([nextSceneName] {
    SceneLoadManager::Instance()->LoadScene(nextSceneName);
  });
}

void BuildPopupLoadingScene(GameObject& object) {
  auto& popup = object.Add<PopupLoadingScene>();
  GameObject& panel = Kit::WindowPopup(popup, "One moment", {1000, 380}).panel;
  popup.progressInfoText =
      Kit::Text(panel, "progressInfoText", "", Place::At({0, 40}, {800, 70}), Lettering::Ink(48));
  popup.loadingSlider = Kit::ProgressBar(panel, "loadingSlider", Place::At({0, -60}, {800, 52}));
  // A child of the slider that fills it, so the percentage stays on the bar wherever the bar is
  // moved.
  popup.progressPercentText = Kit::Text(popup.loadingSlider->Object(), "progressPercentText", "",
                                        Place::Fill(), Lettering::Outlined(34));
}

}  // namespace lunora::meta
