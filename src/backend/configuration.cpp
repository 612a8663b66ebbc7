#include "backend/configuration.h"

namespace lunora::backend {
namespace {

/// In a plan this kind stands for all four unlimited kinds, and the item picks one of them.
constexpr int kUnlimitedKind = 2;

/// The game converts the kinds of the plans that it lists, but grants a purchase as it comes.
Json PurchaseReward(Json plan) {
  for (Json& item : plan.at("item")) {
    if (item.at("typePlay") == kUnlimitedKind) {
      item["typePlay"] = kUnlimitedKind + item.at("typeItem").get<int>();
    }
  }
  if (!plan.contains("furniture")) plan["furniture"] = Json::array();
  return plan;
}

void ReadPlans(const Json& plans, const std::string& season, Configuration& configuration) {
  Json& listed = configuration.gameConfig["listPlan"] = Json::array();
  for (Json plan : plans) {
    const bool inSeason = plan.value("season", season) == season;
    plan.erase("season");
    if (inSeason) listed.push_back(plan);
    configuration.purchaseRewards[plan.at("iapId")] = PurchaseReward(plan);
  }
}

/// Starting items, chests, chapters and room sizes come from the game's own asset, so that the two
/// always agree.
void ReadGameAsset(const Json& asset, Configuration& configuration) {
  configuration.chapters = asset.at("chapters");
  configuration.levelsPerChapter = asset.at("levelsPerChapter");
  configuration.firstRoomSide = asset.at("firstRoomSide");
  configuration.largestRoomSide = asset.at("largestRoomSide");
  int slot = 0;
  for (const Json& bonus : asset.at("bonusDatas")) {
    configuration.startingItems.push_back({kBonusKind, slot++, bonus.at("num")});
  }
  for (const Json& booster : asset.at("boosterDatas")) {
    configuration.startingItems.push_back(
        {kBoosterKind, booster.at("boostType"), booster.at("num")});
  }
  for (Json chest : asset.at("listReward")) {
    for (Json& item : chest.at("item")) item["quantity"] = item.at("value");
    configuration.rankRewards.push_back(chest);
  }
}

}  // namespace

Configuration LoadConfiguration(const std::filesystem::path& resources) {
  const std::filesystem::path folder = resources / "backend";
  const Json game = ReadJsonFile(folder / "game.json");

  Configuration configuration;
  configuration.gameConfig = {{"isConductiveEnable", game.at("isConductiveEnable")},
                              {"dailyLogin", game.at("dailyLogin")},
                              {"furniture", ReadJsonFile(folder / "furniture.json")},
                              {"gamePlay", game.at("gamePlay")}};
  configuration.calendarDays = static_cast<int>(game.at("dailyLogin").size());
  if (configuration.calendarDays == 0) throw std::runtime_error("the daily calendar is empty");
  ReadPlans(ReadJsonFile(folder / "plans.json"), game.at("season"), configuration);
  ReadGameAsset(ReadJsonFile(resources / "GameConfig.json"), configuration);
  return configuration;
}

}  // namespace lunora::backend
