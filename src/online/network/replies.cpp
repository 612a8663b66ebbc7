#include "online/network/replies.h"

#include "foundation/config/reward_json.h"
#include "online/network/api_response.h"
#include "online/network/try_read.h"

namespace lunora::online {
namespace {

using JsonRead::Get;
using JsonRead::Json;

Json EmbeddedReward(const Json& object) {
  return JsonRead::Object(ParseEmbeddedJson(Get<std::string>(object, "reward")));
}

RankRewardNotification ReadNotification(const Json& doc) {
  return {.id = Get<int>(doc, "id"),
          .title = Get<std::string>(doc, "title"),
          .description = Get<std::string>(doc, "description"),
          .timestamp = Get<int>(doc, "timestamp"),
          .rankReward = ReadRankReward(EmbeddedReward(doc))};
}

}  // namespace

std::optional<DailyLogin> ReadDailyLogin(std::string_view data) {
  return TryRead("daily login", [data] {
    const Json state = JsonRead::Parse(data);
    return DailyLogin{.timestampEndToday = Get<int64_t>(state, "timestampEndToday"),
                      .dayLogin = Get<int>(state, "dayLogin"),
                      .isReceiveReward = Get<bool>(state, "isReceiveReward")};
  });
}

std::optional<std::vector<RankRewardNotification>> ReadNotifications(std::string_view reply) {
  return TryRead("notifications", [reply] {
    return JsonRead::List(APIResponse::Data(reply).at("docs"), ReadNotification);
  });
}

std::optional<IAPPlan> ReadPurchase(std::string_view reply) {
  return TryRead("payment",
                 [reply] { return ReadIAPPlan(EmbeddedReward(APIResponse::Data(reply))); });
}

std::optional<std::vector<std::string>> ReadPaidProducts(std::string_view reply) {
  return TryRead("payments", [reply] {
    return JsonRead::List(APIResponse::Data(reply).at("payments"),
                          [](const Json& payment) { return Get<std::string>(payment, "iapId"); });
  });
}

}  // namespace lunora::online
