/*
 * Builds the rating popup and wires its buttons to PopupRateUs. The star buttons report ratings
 * from 1 to kStars, and their images are stored in the same order for SetRating to redraw.
 */
#include <fmt/format.h>

#include "engine/resources/resources.h"
#include "foundation/kit/controls.h"
#include "foundation/kit/kit.h"
#include "foundation/kit/window.h"
#include "meta/prompts/popup_rate_us.h"

namespace lunora::meta {

void BuildPopupRateUs(GameObject& object) {
  auto& popup = object.Add<PopupRateUs>();
  GameObject& panel = Kit::WindowPopup(popup, "Rate us", {1280, 680}).panel;
  Kit::Picture(panel, "heroine", "Heroine/lunoria_happy", Place::At({-406, -16}, {386, 520}));
  Kit::Text(panel, "question", "Are you enjoying Lunora's Home?\nTap a star to tell us!",
            Place::At({180, 160}, {780, 130}), Lettering::Ink(46));

  // Both sprites are kept by the popup, because SetRating swaps them on each change.
  popup.emptyStarSprite = Resources::LoadSprite("Icons/star_empty");
  popup.filledStarSprite = Resources::LoadSprite("Icons/star");
  // Five stars of 140 with gaps of 10 take 5 * 140 + 4 * 10 = 740 of the row's 780.
  GameObject& row = Kit::Group(panel, "starContainer", Place::At({180, 0}, {780, 140}),
                               LayoutGroup::kOneRow, {10, 0})
                        .Object();
  for (int rating = 1; rating <= PopupRateUs::kStars; ++rating) {
    MyButton& star = Kit::PictureButton(row, fmt::format("Star{}", rating), "Icons/star_empty",
                                        Place::At({0, 0}, {140, 140}));
    // `rating` is captured by value, so each star keeps its own number while the loop goes on.
    star.onClick.Connect(popup, [&popup, rating] { popup.Rate(rating); });
    // The star for rating 1 lands at index 0, the order that SetRating relies on to fill from the
    // first star on.
    popup.stars.push_back(star.image);
  }

  popup.rateNowButton =
      Kit::TextButton(panel, "rateNowButton", "Rate now", Place::At({180, -184}, {420, 136}));
  popup.rateNowButton->onClick.Connect(popup, &PopupRateUs::RateNow);
  Kit::CloseButton(panel).onClick.Connect(popup, [] { PopupRateUs::Hide(); });
}

}  // namespace lunora::meta
