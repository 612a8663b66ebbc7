/*
 * Walks the shipped data and asks the running game for what it refers to: templates, clips,
 * pictures, furniture and prices. Some tests contain few expectations or none, because asking is
 * the test and the fixture does the failing. Others gather ids from the configuration first and
 * then look them up one by one. A new template, level, chapter or plan is covered without a change
 * here, while new clips and collections have to be added to the lists.
 */
#include <fmt/core.h>

#include <map>
#include <nlohmann/json.hpp>

#include "engine/audio/audio.h"
#include "engine/core/service.h"
#include "engine/device/store.h"
#include "engine/resources/resources.h"
#include "engine/scene/templates.h"
#include "foundation/audio/sounds.h"
#include "foundation/config/game_data_manager.h"
#include "foundation/sprites/asset_manager.h"
#include "home/chapters/chapter_tab.h"
#include "home/menu/menu_manager.h"
#include "journeys/journey.h"
#include "match3/effects/sound_base.h"
#include "match3/level/level_source.h"
#include "playtest/bot/board_hands.h"

namespace lunora::playtest {
namespace {

/// The fixture fails these tests for each sprite or clip that they ask for in vain.
using References = Journey;

TEST_F(References, EveryTemplateBuilds) {
  GoHome();
  // A piece is built for the level that is being played.
  LoadLevel(Player(), 1);
  const std::vector<std::string> paths = Templates::Paths();
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    // Asleep, as most of them need their own scene to run in.
    EXPECT_NO_THROW(Instantiate(path, Scenes::Root(), [](GameObject& made) {
      made.SetActive(false);
    })) << path;
  }
}

TEST_F(References, EveryNamedClipIsThere) {
  using match3::Sound;
  GoHome();
  for (const std::string_view name :
       {Sounds::Music_Main, Sounds::Music_Game, Sounds::Sfx_Show_Popup, Sounds::Sfx_Hide_Popup,
        Sounds::Sfx_Btn_Click, Sounds::Sfx_Btn_Click_Disabled, Sounds::Sfx_Collect_Claim,
        Sounds::Sfx_Expand_Room}) {
    Audio::Play(name);
  }

  LoadLevel(Player(), 1);
  AwaitBoard(Player());
  // Sounds with several clips, and how many each has: for star, the indexes 0, 1 and 2 are played.
  // They are left out of the loop below, which passes no index.
  const std::map<Sound, int> series{
      {Sound::swish, 2}, {Sound::star, 3}, {Sound::gameOver, 2}, {Sound::comboSounds, 4}};
  // Relies on comboSounds being the last value and on the values running from 0 without gaps; a
  // sound added after it would not be played.
  for (int value = 0; value <= static_cast<int>(Sound::comboSounds); ++value) {
    const auto sound = static_cast<Sound>(value);
    if (!series.contains(sound)) match3::SoundBase::Play(sound);
  }
  for (const auto& [sound, length] : series) {
    for (int index = 0; index < length; ++index) match3::SoundBase::Play(sound, index);
  }
}

TEST_F(References, EveryFifthLevelGrantsFurnitureOfAChapterThatIsOpenByThen) {
  GoHome();
  const GameConfigData& config = GameDataManager::Instance()->GameConfigData;
  // The position in this array serves as the chapter number, so the order matters: "seaside." is
  // at 1 and stands for chapter 1.
  const std::string collections[] = {"cottage.", "seaside.", "library."};
  for (int level = 5; level <= match3::CountLevels(); level += 5) {
    const auto reward = std::ranges::find(config.rewardInLevel, level, &FurnitureReward::level);
    ASSERT_NE(reward, config.rewardInLevel.end()) << level;
    const auto collection = std::ranges::find_if(collections, [&](const std::string& name) {
      return reward->furnitureId.starts_with(name);
    });
    // Without a match the subtraction below would give 3, a chapter that has no collection here.
    ASSERT_NE(collection, std::end(collections)) << reward->furnitureId;
    const auto chapter = static_cast<int>(collection - collections);
    // Strictly less: a chapter that requires level 10 fails for the reward of level 10 and passes
    // for that of level 15.
    EXPECT_LT(home::MenuManager::Instance()->LevelRequire(chapter), level) << reward->furnitureId;
  }
}

TEST_F(References, EveryChapterHasItsPictureAndScenery) {
  GoHome();
  const AssetManager& assets = *AssetManager::Instance();
  for (int chapter = 0; chapter < GameDataManager::Instance()->GameConfig.chapters; ++chapter) {
    EXPECT_TRUE(home::ChapterPicture(chapter)) << chapter;
    // Background keys join chapter and layer, so chapter 0 needs both "0.1" and "0.2".
    for (const char* layer : {".1", ".2"}) {
      EXPECT_TRUE(assets.chapterBackground.contains(fmt::format("{}{}", chapter, layer)))
          << chapter;
    }
  }
}

TEST_F(References, WhatANewPlayerCanBeGivenHasAPicture) {
  GoHome();
  const GameDataManager& data = *GameDataManager::Instance();
  std::vector<BonusReward> items(data.GameConfig.listBonusLuckySpin.begin(),
                                 data.GameConfig.listBonusLuckySpin.end());
  std::vector<std::string> furniture;
  // Generic, because rewards, daily packs and plans are different types that share an `item` list.
  const auto addItems = [&](const auto& gift) {
    items.insert(items.end(), gift.item.begin(), gift.item.end());
  };
  std::ranges::for_each(data.GameConfig.listReward, addItems);
  for (const DailyRewardPack& day : data.GameConfigData.dailyLogin) {
    addItems(day);
    // An empty id means a day without furniture, and looking it up would fail for no reason.
    if (!day.furnitureId.empty()) furniture.push_back(day.furnitureId);
  }
  for (const IAPPlan& plan : data.GameConfigData.listPlan) {
    addItems(plan);
    for (const FurnitureReward& piece : plan.furniture) furniture.push_back(piece.furnitureId);
  }

  for (const BonusReward& item : items) {
    EXPECT_TRUE(data.GetSpriteBelongToBonusReward(item))
        << static_cast<int>(item.typePlay) << "/" << item.typeItem;
  }
  // Furniture of a later chapter has no icon yet, and could not be placed.
  for (const std::string& id : furniture) EXPECT_TRUE(AssetManager::Instance()->FindIcon(id)) << id;
}

TEST_F(References, ThePlansOfEverySeasonAreSoldAtTheirPrices) {
  Player();
  const Json plans = Json::parse(Resources::Text("backend/plans.json").value());
  // The loop below finds a product for each plan; equal counts also catch a product that no plan
  // mentions.
  EXPECT_EQ(plans.size(), Service<Store>().Products().size());
  for (const Json& plan : plans) {
    const Product* product = Service<Store>().FindProduct(plan.at("iapId").get<std::string>());
    ASSERT_TRUE(product) << plan.at("iapId");
    // Two decimals are always written, so a price of 4.5 has to be sold as "$4.50".
    EXPECT_EQ(product->price, fmt::format("${:.2f}", plan.at("price").get<double>()));
  }
}

}  // namespace
}  // namespace lunora::playtest
