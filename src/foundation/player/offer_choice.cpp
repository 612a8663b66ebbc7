/*
 * Picks an offer by looking for a fragment in the plans' ids, in the order of the plans.
 */
#include "foundation/player/offer_choice.h"

#include "foundation/frame/game_statics.h"

namespace lunora::inline foundation {
namespace {

std::string FirstContaining(std::span<const IAPPlan> plans, std::string_view part) {
  for (const IAPPlan& plan : plans) {
    if (plan.iapId.find(part) != std::string::npos) return plan.iapId;
  }
  return {};
}

}  // namespace

std::string ChooseOffer(std::span<const IAPPlan> plans, bool lastLevelNotWon, int lives) {
  if (lastLevelNotWon) {
    if (lives == 0) {
      // With no lives left, the answer is the constant itself, not the id that contains it, and no
      // other offer is tried.
      return FirstContaining(plans, GameStatics::HEART_OFFER).empty() ? ""
                                                                      : GameStatics::HEART_OFFER;
    }
    if (std::string help = FirstContaining(plans, "halloween.offer"); !help.empty()) return help;
  }
  // Also reached after a lost level when no help offer is found.
  return FirstContaining(plans, "halloweendeco");
}

}  // namespace lunora::inline foundation
