/*
 * Builds the gift popup: a picture of gold, its amount, and two buttons that lead to the popup's
 * claim methods.
 */
#include <fmt/format.h>

#include "foundation/kit/kit.h"
#include "foundation/kit/style.h"
#include "foundation/kit/window.h"
#include "home/visitors/popup_claim_npc_reward.h"

namespace lunora::home {

void BuildPopupClaimNPCReward(GameObject& object) {
  auto& popup = object.Add<PopupClaimNPCReward>();
  GameObject& panel = Kit::WindowPopup(popup, "A gift for you!", {900, 740}).panel;
  Kit::Rays(panel, "Rays", Place::At({0, 75}, {440, 440})).color = Palette::Gold;
  Kit::Picture(panel, "Gold", "Icons/gold_3", Place::At({0, 100}, {250, 250}));
  // Empty until InitUI writes the amount.
  popup._textGold =
      Kit::Text(panel, "_textGold", "", Place::At({0, -75}, {500, 100}), Lettering::Outlined(84));

  // The buttons are 350 wide with centres 390 apart, which leaves a gap of 40.
  Kit::TextButton(panel, "OnClaimClicked", "Claim", Place::At({-195, -230}, {350, 136}))
      .onClick.Connect(popup, &PopupClaimNPCReward::OnClaimClicked);
  // The label uses the constant that also multiplies the gold, so the offer and the payment agree.
  Kit::TextButton(panel, "OnAdsButtonClicked",
                  fmt::format("<sprite name=\"ad\"> Get x{}", PopupClaimNPCReward::kAdMultiplier),
                  Place::At({195, -230}, {350, 136}), Kit::Tone::Orange)
      .onClick.Connect(popup, &PopupClaimNPCReward::OnAdsButtonClicked);
}

}  // namespace lunora::home
