/*
 * Turns the shipped configuration and the back-end's reply into typed structures. The shipped one
 * has to be read first, because its booster and bonus lists decide what a calendar reward of "one
 * of each" is expanded into. Small readers each build one object, and the two public configuration
 * readers join their results. Failures travel to the caller as exceptions, except inside the
 * catalogue, where a bad entry costs only itself.
 */
#include "foundation/config/config_reader.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/log.h"
#include "foundation/config/reward_json.h"
#include "foundation/util/helper.h"
#include "foundation/util/saturate.h"

namespace lunora::inline foundation {
namespace {

using namespace JsonRead;

/// Far beyond any room; it keeps a mistyped size from making the room visit billions of cells.
constexpr float kMaxFurnitureCells = 256;

BonusData ReadBonusSlot(const Json& object) {
  return {.type = Get<ItemsTypes>(object, "type"),
          .num = Get<int>(object, "num"),
          .icon = Get<std::string>(object, "icon"),
          .disableIcon = Get<std::string>(object, "disableIcon"),
          .unlimitedIcon = Get<std::string>(object, "unlimitedIcon")};
}

UserBoosterData ReadBooster(const Json& object) {
  return {Get<BoostType>(object, "boostType"), Get<int>(object, "num")};
}

LuckyWheelBonusReward ReadPrize(const Json& object) {
  // The braces fill the BonusReward base first and then the weight, so this order has to stay.
  return {ReadBonusReward(object), Get<int>(object, "probability")};
}

BonusRewardSprite ReadRewardIcon(const Json& object) {
  return {ReadBonusReward(object), Get<std::string>(object, "thumb")};
}

/// What `reward` stands for when it means one of each booster or of each bonus.
std::optional<std::vector<BonusReward>> OneOfEach(const BonusReward& reward,
                                                  const GameConfigSO& shipped) {
  std::vector<BonusReward> each;
  const int slots = static_cast<int>(shipped.bonusDatas.size());
  if (reward.typePlay == RewardGroupType::Booster &&
      reward.typeItem == static_cast<int>(BoostType::All)) {
    for (const UserBoosterData& booster : shipped.boosterDatas) {
      each.push_back({RewardGroupType::Booster, static_cast<int>(booster.boostType), 1});
    }
  } else if (reward.typePlay == RewardGroupType::Bonus && reward.typeItem >= slots) {
    // An index at or past the end means every slot: with 3 slots, a typeItem of 3 gives slots 0, 1
    // and 2. Each gets a value of 1, whatever value the reward itself had.
    for (int slot = 0; slot < slots; ++slot) each.push_back({RewardGroupType::Bonus, slot, 1});
  } else {
    // Means "an ordinary reward, keep it". An empty list would instead make ReadDay remove the
    // reward and put nothing in its place.
    return std::nullopt;
  }
  return each;
}

DailyRewardPack ReadDay(const Json& object, const GameConfigSO& shipped) {
  DailyRewardPack day = ReadDailyRewardPack(object);
  // Goes backwards because an expansion erases index i and appends at the end. The items still to
  // be visited keep their indexes, and the appended ones are not visited again: [x, all, y]
  // becomes [x, y, one of each]. The index is signed, so an empty list starts at -1 and the loop
  // does not run.
  for (auto i = std::ssize(day.item) - 1; i >= 0; --i) {
    if (const auto each = OneOfEach(day.item[i], shipped)) {
      day.item.erase(day.item.begin() + i);
      day.item.insert(day.item.end(), each->begin(), each->end());
    }
  }
  return day;
}

/// A plan lists everything unlimited under one kind, and says which in "typeItem".
IAPPlan ReadPlan(const Json& object) {
  IAPPlan plan = ReadIAPPlan(object);
  for (BonusReward& reward : plan.item) {
    if (reward.typePlay != RewardGroupType::UnlimitedLives) continue;
    // The unlimited kinds follow each other in the enumeration, so typeItem serves as an offset:
    // UnlimitedLives is 2, and a typeItem of 1 gives 3, UnlimitedBomb. This rests on the order of
    // RewardGroupType. The saturating sum keeps a huge typeItem from overflowing.
    reward.typePlay = static_cast<RewardGroupType>(
        SaturatingAdd(static_cast<int>(reward.typePlay), reward.typeItem));
  }
  return plan;
}

Cell ReadSize(const Json& array) {
  const glm::vec3 size = Helper::ArrayJsonToPoint(array);
  // The range is checked before lrint, whose result is unspecified for a number too large for its
  // type.
  for (const float cells : {size.x, size.y, size.z}) {
    if (cells < 0 || cells > kMaxFurnitureCells) throw std::range_error("its size is out of range");
  }
  // The height is one more than the number given, so (2, 3, 0) becomes 2 by 3 cells and 1 high.
  return {std::lrint(size.x), std::lrint(size.y), std::lrint(size.z) + 1};
}

FurnitureOOP ReadFurniture(const Json& object) {
  const FurnitureType type = ParseFurnitureType(Get<std::string>(object, "typeName"));
  // The rotations are fixed here and not read from the entry. A floor's "spritePosition" is never
  // looked up, so a floor may lack one.
  return {.id = Get<std::string>(object, "id"),
          .furnName = Get<std::string>(object, "name"),
          .size = ReadSize(object.at("size")),
          .listColor = List(object.at("listColor"), As<std::string>),
          .listRotation = {1, 2},
          .layer = ParseFurnitureLayer(Get<std::string>(object, "layer")),
          .type_name = type,
          .maxPerChapter = Get<int>(object, "maxPerChapter"),
          .costGold = Get<int>(object, "costGold"),
          .rarity = Get<int>(object, "rarity"),
          .spriteRendererPosition = type == FurnitureType::Floor
                                        ? glm::vec3(0)
                                        : Helper::ArrayJsonToPoint(object.at("spritePosition"))};
}

std::vector<FurniturePtr> ReadEntries(const Json& data) {
  std::vector<FurniturePtr> catalogue;
  int index = 0;
  // The try covers one entry at a time; a failure to get the list itself goes to the caller.
  for (const Json& entry : Array(data.at("furniture"))) {
    try {
      catalogue.push_back(std::make_shared<FurnitureOOP>(ReadFurniture(entry)));
    } catch (const std::exception& error) {
      Log::Error("Catalogue entry {} is skipped: {}", index, error.what());
    }
    // Counts skipped entries too, so the logged index is the entry's position in the reply.
    ++index;
  }
  return catalogue;
}

}  // namespace

GameConfigSO ReadGameConfig(std::string_view text) {
  const Json file = Parse(text);
  GameConfigSO config{
      .totalLiveDefault = Get<int>(file, "totalLiveDefault"),
      .liveRecoveryTime = Get<int>(file, "liveRecoveryTime"),
      .chapters = Get<int>(file, "chapters"),
      .levelsPerChapter = Get<int>(file, "levelsPerChapter"),
      .firstRoomSide = Get<int>(file, "firstRoomSide"),
      .largestRoomSide = Get<int>(file, "largestRoomSide"),
      .bonusDatas = List(file.at("bonusDatas"), ReadBonusSlot),
      .boosterDatas = List(file.at("boosterDatas"), ReadBooster),
      .listReward = List(file.at("listReward"), ReadRankReward),
      .listBonusLuckySpin = List(file.at("listBonusLuckySpin"), ReadPrize),
      .spritesItemInGame = {List(file.at("listBonusRewardSprite"), ReadRewardIcon)}};
  // One minimum tests all four: 5, 120, 0 and 20 give 0, which throws.
  if (std::min({config.totalLiveDefault, config.liveRecoveryTime, config.chapters,
                config.levelsPerChapter}) < 1) {
    throw std::range_error(
        "totalLiveDefault, liveRecoveryTime, chapters and levelsPerChapter must be at least 1");
  }
  if (config.firstRoomSide < 1 || config.largestRoomSide < config.firstRoomSide) {
    throw std::range_error("firstRoomSide must be at least 1, and largestRoomSide no less");
  }
  return config;
}

GameConfigData ReadConfigReply(std::string_view reply, const GameConfigSO& shipped) {
  const Json document = Parse(reply);
  const Json& data = document.at("data");
  const Json& gamePlay = data.at("gamePlay");
  // Both parts are logged before their lists are read, so the raw text is in the log when a reader
  // throws.
  Log::Info("{}", data.at("listPlan").dump());
  Log::Info("{}", gamePlay.dump());
  return {.dailyLogin =
              List(data.at("dailyLogin"), [&](const Json& day) { return ReadDay(day, shipped); }),
          .listPlan = List(data.at("listPlan"), ReadPlan),
          .listFurniture = ReadEntries(data),
          .isConductiveEnable = Get<bool>(data, "isConductiveEnable"),
          .npcReward = {Get<int>(gamePlay, "npcRewardAmount"),
                        Get<float>(gamePlay, "npcSpawnRewardRate")},
          .rewardInLevel = List(gamePlay.at("rewardInLevel"), ReadFurnitureReward)};
}

std::vector<FurniturePtr> ReadCatalogue(std::string_view reply) {
  // Needs no shipped configuration, since catalogue entries hold no rewards to expand.
  return ReadEntries(Parse(reply).at("data"));
}

}  // namespace lunora::inline foundation
