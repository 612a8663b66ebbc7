#include "backend/endpoints/endpoints.h"
#include "backend/support/calendar.h"

namespace lunora::backend {

/// The calendar moves on the day after each claim, so a missed day costs the player nothing, and
/// starts again after its last day.
Json GetDailyLogin(const Call& call) {
  const Json player =
      call.db.Row("SELECT dailyClaims, nextClaimAt FROM players WHERE userId = ?", call.userId);
  const bool isDue = player.at("nextClaimAt") <= call.now;
  const int daysBehind = player.at("dailyClaims").get<int>() - (isDue ? 0 : 1);
  return {{"timestampEndToday", kDay.End(call.now)},
          {"dayLogin", daysBehind % call.configuration.calendarDays},
          {"isReceiveReward", isDue}};
}

Json ClaimDailyLogin(const Call& call) {
  // The game's idea of the time must be well formed, but it is ours that counts.
  call.Body().Int64("timestampLogin");
  const int claimed = call.db.Run(
      "UPDATE players SET dailyClaims = dailyClaims + 1, nextClaimAt = ? "
      "WHERE userId = ? AND nextClaimAt <= ?",
      kDay.End(call.now), call.userId, call.now);
  if (claimed == 0) throw ApiError(Status::Conflict, "Today's reward has been claimed");
  return GetDailyLogin(call);
}

}  // namespace lunora::backend
