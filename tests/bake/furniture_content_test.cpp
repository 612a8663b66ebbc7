#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <set>

#include "bake/core/files.h"

namespace lunora::bake {
namespace {

using Json = nlohmann::json;

/// The gold that the meanest win pays.
constexpr int kSmallWin = 110;

std::string Resource(const std::string& path) {
  return ReadFile(std::filesystem::path(LUNORA_RESOURCES) / path);
}

/// The names of the sprites in a bundle, or in a folder of those that ship with the game.
std::set<std::string> SpritesIn(const std::string& place) {
  const bool shipped = place.ends_with('/');
  std::string index = Resource(shipped ? "sprites.json" : "bundles/" + place + ".bundle");
  if (!shipped) index.resize(index.find('\n'));
  const std::string folder = shipped ? place : "";
  const Json atlases = Json::parse(index).at("atlases");
  std::set<std::string> names;
  for (const Json& atlas : atlases) {
    for (const Json& sprite : atlas.at("sprites")) {
      const std::string path = sprite.at("path");
      if (path.starts_with(folder)) names.insert(path.substr(folder.size()));
    }
  }
  return names;
}

TEST(FurnitureContent, EachCollectionIsCompleteAndLiesWhereTheGameLooksForIt) {
  const struct {
    std::string prefix, sprites, icons;
    bool chapter;
  } collections[] = {{"cottage.", "Furniture/Chapter1/", "ChapterAsset/Chapter1/", true},
                     {"seaside.", "furniture_chapter_2", "asset_chapter_2", true},
                     {"library.", "furniture_chapter_3", "asset_chapter_3", true},
                     {"halloween.", "halloween", "asset_halloween", false},
                     {"mid_autumn.", "mid_autumn", "asset_mid_autumn", false}};
  const Json catalogue = Json::parse(Resource("backend/furniture.json"));
  for (const auto& collection : collections) {
    SCOPED_TRACE(collection.prefix);
    std::set<std::string> pictures;
    std::set<std::string> categories;
    std::vector<int> prices;
    for (const Json& entry : catalogue) {
      std::string id = entry.at("id");
      if (!id.starts_with(collection.prefix)) continue;
      std::ranges::transform(id, id.begin(), [](unsigned char c) { return std::toupper(c); });
      for (const std::string colour : entry.at("listColor"))
        pictures.insert(id + "." + colour + ".1");
      categories.insert(entry.at("typeName"));
      prices.push_back(entry.at("costGold"));
    }
    EXPECT_EQ(SpritesIn(collection.sprites), pictures);
    EXPECT_EQ(SpritesIn(collection.icons), pictures);
    EXPECT_GE(prices.size(), collection.chapter ? 24U : 4U);
    if (collection.chapter) {
      EXPECT_EQ(categories.size(), 10U);
      EXPECT_THAT(prices, testing::Contains(testing::Le(kSmallWin)));
    }
  }
  EXPECT_THAT(SpritesIn("ChapterBackground/"),
              testing::ElementsAre("0.1", "0.2", "1.1", "1.2", "2.1", "2.2"));
}

TEST(FurnitureContent, TheFirstWinPaysForTheFirstBed) {
  const Json first = Json::parse(Resource("backend/furniture.json")).at(0);
  EXPECT_EQ(first.at("typeName"), "Bed");
  EXPECT_LE(first.at("costGold"), kSmallWin);
}

}  // namespace
}  // namespace lunora::bake
