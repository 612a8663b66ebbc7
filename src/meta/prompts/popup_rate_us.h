#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/popups/popups.h"

namespace lunora::meta {

/// Asks for a rating of one to five stars. The rating goes to the log and nowhere else.
class PopupRateUs : public Popup<PopupRateUs> {
 public:
  static constexpr PopupTemplate kTemplate{"Prefabs/Popups/PopupRateUs", PopupCanvas::Four};
  static constexpr int kStars = 5;

  std::vector<Ref<Image>> stars;
  SpritePtr emptyStarSprite;
  SpritePtr filledStarSprite;
  Ref<Button> rateNowButton;

  /// Whether the player has rated the game in this run.
  static bool hasRated();

  void InitUI();
  void Disable() override;

  /// Choosing the current rating again clears it.
  void Rate(int rating);
  void RateNow();

 private:
  void SetRating(int rating);

  int currentRating_ = 0;
};

void BuildPopupRateUs(GameObject& object);

}  // namespace lunora::meta
