/*
 * Keeps the chosen number of stars, and logs it when the player confirms. Changes go through
 * SetRating, which keeps the number, the star pictures and the confirm button in step.
 */
#include "meta/prompts/popup_rate_us.h"

#include "engine/core/log.h"

namespace lunora::meta {
namespace {

struct RatingState {
  bool hasRated = false;
};

}  // namespace

bool PopupRateUs::hasRated() {
  return Service<RatingState>().hasRated;
}

void PopupRateUs::InitUI() {
  SetRating(0);
}

void PopupRateUs::Disable() {
  Popups::Disable();
  Disappear();
}

void PopupRateUs::Rate(int rating) {
  // With 3 stars chosen, a tap on the third gives 0 and a tap on the fourth gives 4.
  SetRating(rating == currentRating_ ? 0 : rating);
}

void PopupRateUs::SetRating(int rating) {
  currentRating_ = rating;
  // `k` counts from 0, so a rating of 3 fills the stars at 0, 1 and 2.
  for (int k = 0; const Ref<Image>& star : stars) {
    star->sprite = k++ < rating ? filledStarSprite : emptyStarSprite;
  }
  // A rating of 0 means none is chosen, so there is nothing to confirm.
  rateNowButton->interactable = rating > 0;
}

void PopupRateUs::RateNow() {
  Log::Info("Rated: {}", currentRating_);
  // Held by a service and not by the popup, so the static hasRated can answer without an instance.
  Service<RatingState>().hasRated = true;
  Hide();
}

}  // namespace lunora::meta
