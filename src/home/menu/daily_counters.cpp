/*
 * Refills the daily counters kept in Prefs when the last recorded start lies before the server's
 * current day, then records this start.
 */
#include "home/menu/daily_counters.h"

#include "engine/resources/prefs.h"
#include "foundation/frame/game_constants.h"
#include "foundation/player/user_data_manager.h"
#include "foundation/util/helper.h"

namespace lunora::home {

void ResetDailySpin() {
  using namespace GameConstants;
  constexpr int64_t kDay = std::chrono::seconds(std::chrono::days(1)).count();
  const int64_t now = Helper::CurrentUnixSeconds();
  const int64_t lastStart =
      Helper::StringToLong(Prefs::GetString(LAST_TIME_LOGIN, std::to_string(now - kDay)));
  // The day starts 86400 seconds before its end: with an end of 200000 that is 113600, so a last
  // start at 113000 refills and one at 114000 does not.
  const bool isNewDay =
      lastStart < UserDataManager::Instance()->DailyLogin.timestampEndToday - kDay;

  const auto refill = [isNewDay](const char* key, int full) {
    if (isNewDay || !Prefs::HasKey(key)) Prefs::SetInt(key, full);
  };
  refill(DAILY_FREE_SPIN, MAX_DAILY_LUCKY_ROLL);
  refill(DAILY_SHOP_REWARD, MAX_DAILY_SHOP_REWARD);
  Prefs::SetString(LAST_TIME_LOGIN, std::to_string(now));
}

}  // namespace lunora::home
