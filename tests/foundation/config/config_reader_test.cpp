/*
 * Feeds server replies in JSON to the config readers and checks the converted values. GoodReply is
 * the valid starting point; tests damage or change a copy of it, so a differing result comes from
 * that change. Read handles the whole reply and refuses it when a part is broken, whereas
 * ReadEntryWith goes through the catalogue alone, where one bad entry is skipped. Reward icons are
 * looked up in a table of their own.
 */
#include "foundation/config/config_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace lunora {
namespace {

using enum RewardGroupType;
using nlohmann::json;
using testing::ElementsAre;

json GoodReply() {
  return json::parse(R"({"data": {
    "isConductiveEnable": true,
    "dailyLogin": [{"gold": 50, "item": [{"typePlay": 0, "typeItem": 4, "quantity": 3},
                                         {"typePlay": 6, "typeItem": 0, "quantity": 7},
                                         {"typePlay": 1, "typeItem": 9, "quantity": 2}]}],
    "listPlan": [{"name": "Pack", "iapId": "offer_1", "price": 1.5, "gold": 99.9,
                  "item": [{"typePlay": 2, "typeItem": 3, "quantity": 60}],
                  "furniture": [{"furnitureId": "c.bed", "quantity": 2}]}],
    "furniture": [{"id": "c.bed", "name": "Bed", "size": [2, 1.5, 0], "listColor": ["A", "B"],
                   "layer": "GroundFurniture", "typeName": "Bed", "maxPerChapter": 1,
                   "costGold": 100, "rarity": 1, "spritePosition": [0.5, 2]}],
    "gamePlay": {"npcRewardAmount": 30, "npcSpawnRewardRate": 0.25,
                 "rewardInLevel": [{"level": 5, "quantity": 1, "furnitureId": "c.bed"}]}}})");
}

GameConfigData Read(const json& reply) {
  // The reader needs these lists to expand a reward that stands for one of each: two bonuses and
  // two boosters exist here.
  const GameConfigSO shipped{.bonusDatas = {{}, {}},
                             .boosterDatas = {{BoostType::Cart, 9}, {BoostType::Hammer, 9}}};
  return ReadConfigReply(reply.dump(), shipped);
}

std::vector<FurniturePtr> ReadEntryWith(const json& changes) {
  json reply = GoodReply();
  json& entries = reply["data"]["furniture"];
  entries.push_back(entries[0]);
  // Only the first of two equal entries is changed, so the second shows whether the rest of the
  // catalogue survives. In a merge patch null removes a key, and a value that is no object
  // replaces the entire entry.
  entries[0].merge_patch(changes);
  return ReadCatalogue(reply.dump());
}

TEST(ConfigReply, ExpandsOneOfEachAndNamesUnlimitedKinds) {
  const GameConfigData config = Read(GoodReply());
  // The plain cheese reward comes first, then the expanded ones. They follow the shipped lists,
  // which is why Cart, numbered 2, precedes Hammer, numbered 0. Each counts 1, whatever quantity
  // the reply or the shipped list gives.
  EXPECT_THAT(
      config.dailyLogin.at(0).item,
      ElementsAre(BonusReward{Cheese, 0, 7}, BonusReward{Bonus, 0, 1}, BonusReward{Bonus, 1, 1},
                  BonusReward{Booster, 2, 1}, BonusReward{Booster, 0, 1}));
  const IAPPlan& plan = config.listPlan.at(0);
  // The fraction of 99.9 is cut off, not rounded.
  EXPECT_EQ(plan.gold, 99);
  EXPECT_THAT(plan.item, ElementsAre(BonusReward{UnlimitedRainbow, 3, 60}));
  EXPECT_THAT(plan.furniture, ElementsAre(FurnitureReward{0, "c.bed", 2}));
  EXPECT_THAT(config.rewardInLevel, ElementsAre(FurnitureReward{5, "c.bed", 1}));
  EXPECT_EQ(config.npcReward.probability, 0.25f);
}

TEST(ConfigReply, ConvertsCatalogueEntries) {
  const auto entry = [](const json& changes) { return *ReadEntryWith(changes).at(0); };
  // Width and depth round halves to the even number, so 1.5 and 3.5 go up to 2 and 4 but 2.5 goes
  // down to 2. The third value is raised by one: 0 gives 1 and 2 gives 3.
  EXPECT_EQ(entry({{"size", {2, 1.5, 0}}}).size, Cell(2, 2, 1));
  EXPECT_EQ(entry({{"size", {3.5, 2.5, 2}}}).size, Cell(4, 2, 3));
  // Layer names are case-sensitive, and an unknown one falls back to GroundBase. A number written
  // as text is accepted as well, as "4" shows.
  EXPECT_EQ(entry({{"layer", "wallPaint"}}).layer, FurnitureLayer::GroundBase);
  EXPECT_EQ(entry({{"layer", "4"}}).layer, FurnitureLayer::WallPaint);
  EXPECT_EQ(entry({{"typeName", "77"}}).type_name, FurnitureType::All);
  EXPECT_THAT(entry({{"listRotation", {4}}}).listRotation, ElementsAre(1, 2));
  EXPECT_EQ(entry(json::object()).spriteRendererPosition, glm::vec3(0.5, 2, 0));
  EXPECT_EQ(entry({{"typeName", "Floor"}, {"spritePosition", nullptr}}).spriteRendererPosition,
            glm::vec3(0));
}

TEST(ConfigReply, SkipsOneBadCatalogueEntry) {
  for (const char* damage : {R"({"id": null})", R"({"size": "big"})", R"({"size": [1e9, 1, 1]})",
                             R"({"listColor": [1]})", R"({"costGold": "5"})", "7"}) {
    // The one entry left is the undamaged copy.
    EXPECT_EQ(ReadEntryWith(json::parse(damage)).size(), 1u) << damage;
  }
}

TEST(ConfigReply, IsRefusedWhenAPartIsMissingOrOfTheWrongType) {
  const json good = GoodReply();
  for (const auto& [key, value] : good["data"].items()) {
    for (const json& wrong : {json(nullptr), json("text"), json(3)}) {
      json reply = good;
      // A null here deletes the key, so the three values cover a missing part, a text and a
      // number.
      reply["data"].merge_patch({{key, wrong}});
      EXPECT_THROW(Read(reply), std::exception) << key << " = " << wrong;
    }
  }
}

// A row with an amount needs that exact amount: 250 gold matches neither 100 nor 1000 and takes
// "many", the last gold row. Boosters match by item and ignore the quantity, and a kind without a
// row gives an empty name.
TEST(RewardIcons, MatchByItemOrAmountAndFallBackToTheLastGoldRow) {
  const SpriteItemInGame table{{{{Booster, 1}, "magnet"},
                                {{Gold, 0, 100}, "few"},
                                {{Heart}, "heart"},
                                {{Gold, 0, 1000}, "many"}}};
  const std::pair<BonusReward, std::string_view> cases[] = {
      {{Booster, 1, 5}, "magnet"}, {{Booster, 2, 5}, ""},    {{Gold, 0, 100}, "few"},
      {{Gold, 0, 250}, "many"},    {{Heart, 3, 2}, "heart"}, {{Cheese}, ""}};
  for (const auto& [reward, thumb] : cases) EXPECT_EQ(table.ThumbOf(reward), thumb);
}

}  // namespace
}  // namespace lunora
