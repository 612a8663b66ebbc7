/*
 * Drives a level's score bar: enabling it registers the instance, empties the bar and places the
 * first two star markers by their share of the third star's score.
 */
#include "match3/hud/progress_bar_script.h"

#include <cstdint>

#include "engine/ui/slider.h"
#include "match3/level/level_manager.h"

namespace lunora::match3 {

float StarMarkerX(int score, int fullScore, float width) {
  // Widened first, as a large score times 100 would overflow an int. The division drops fractions:
  // 1 of 3 gives 33, which on a width of 200 is 66 - 100 = -34.
  const std::int64_t percent = fullScore == 0 ? 0 : std::int64_t{score} * 100 / fullScore;
  return width * static_cast<float>(percent) / 100 - width / 2;
}

void ProgressBarScript::InitBar() {
  Fill(0);
  if (const Ref<LevelManager> level = LevelManager::Instance()) {
    const float width = Object().Size().x;
    stars[0]->position.x = StarMarkerX(level->star1, level->star3, width);
    stars[1]->position.x = StarMarkerX(level->star2, level->star3, width);
  }
  for (const auto& star : stars) star->Children().at(0)->SetActive(false);
}

void ProgressBarScript::Fill(float fraction) {
  Object().Get<Slider>()->SetValue(std::min(fraction, 1.f));
}

void ProgressBarScript::OnEnable() {
  SetInstance(this);
  InitBar();
}

}  // namespace lunora::match3
