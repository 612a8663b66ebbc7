#include <nlohmann/json.hpp>

#include "bake/bake_fixture.h"
#include "bake/core/cache.h"
#include "bake/sprites/sprite_files.h"

namespace lunora::bake {
namespace {

using Json = nlohmann::json;
using SpriteBake = BakeFixture;

std::string Svg(const std::string& attributes, const std::string& body = "") {
  return R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" )" + attributes + ">" +
         body + "</svg>";
}

std::string Square(const std::string& colour) {
  return Svg(R"(width="8" height="8")", R"(<rect width="8" height="8" fill=")" + colour + R"("/>)");
}

TEST_F(SpriteBake, ListsASpriteAndDrawsItPaddedWithStraightAlphaAndBledColour) {
  Put("sprites/UI/deep/half.svg",
      Svg(R"(width="20px" height="10" data-ppu="160" data-pivot="0.5 0" data-slice="1 2 3 4"
             data-outline="true")",
          R"(<rect width="10" height="10" fill="#f00" opacity="0.6"/>)"));
  Bake(paths);

  EXPECT_EQ(Json::parse(Resource("sprites.json")), Json::parse(R"({"atlases": [
    {"image": "Atlases/UI.0.png", "size": [24, 14], "sprites": [
      {"path": "UI/deep/half", "rect": [2, 2, 20, 10], "pivot": [0.5, 0], "ppu": 160,
       "slice": [1, 2, 3, 4], "outline": [[[0, 0], [10, 0], [10, 10], [0, 10]]]}]}]})"));
  const Image atlas = DecodePng(Resource("Atlases/UI.0.png"));
  EXPECT_EQ((atlas[{5, 5}]), (Pixel{255, 0, 0, 153}));
  EXPECT_EQ((atlas[{0, 0}]), (Pixel{255, 0, 0, 153}));
  EXPECT_EQ((atlas[{12, 5}]), (Pixel{255, 0, 0, 0}));
}

TEST_F(SpriteBake, TouchesOnlyWhatChanged) {
  Put("sprites/A/one.svg", Square("red"));
  Put("sprites/B/two.svg", Square("red"));
  Put("data/Levels/1.txt", "level");
  Put("backend/packs.json", "[]");
  Bake(paths);
  EXPECT_EQ(Resource("Levels/1.txt"), "level");
  EXPECT_EQ(Resource("backend/packs.json"), "[]");
  EXPECT_EQ(Bake(paths).written, 0);

  Put("sprites/B/two.svg", Square("blue"));
  std::filesystem::remove(paths.assets / "data/Levels/1.txt");
  EXPECT_EQ(Bake(paths).written, 1);
  EXPECT_EQ((DecodePng(Resource("Atlases/B.0.png"))[{4, 4}]), (Pixel{0, 0, 255, 255}));
  EXPECT_FALSE(std::filesystem::exists(paths.resources / "Levels"));
}

TEST_F(SpriteBake, NamesAFaultySpriteAndItsFault) {
  const std::pair<std::string, std::string> faults[] = {
      {"", "there is no root element"},
      {Svg(R"(viewBox="0 0 8 8")"), "width must be"},
      {Svg(R"(width="100%" height="8")"), R"(width="100%")"},
      {Svg(R"(width="8" height="8" data-pivot="1")"), "data-pivot"},
      {Svg(R"(width="8" height="8" data-slice="5 0 5 0")"), "data-slice does not fit"},
      {Svg(R"(width="8" height="8")", "<feDropShadow/>"), "feDropShadow"},
      {Svg(R"(width="8" height="8")", "<g>"), "XML parse error"},
  };
  for (const auto& [svg, message] : faults) {
    Put("sprites/UI/bad.svg", svg);
    ExpectRefusal("UI/bad.svg: " + message);
  }
}

TEST_F(SpriteBake, SparesAFolderThatIsNotItsOwn) {
  Put("data/a.txt", "a");
  WriteFile(paths.resources / "diary.txt", "precious");
  ExpectRefusal("did not make");
  EXPECT_EQ(Resource("diary.txt"), "precious");
}

TEST_F(SpriteBake, BundlesHoldTheirAtlasesAndMatchTheCatalogue) {
  const std::vector<SpriteSource> sprites = {
      {"Furniture/Chapter2/BED.A.1", Square("red"), "seaside"},
      {"Backgrounds/wide", Svg(R"(width="1100" height="4")"), "seaside"}};
  Publish(SpriteFiles(BakeAtlases(sprites, Cache(paths.cache))), paths.resources);
  EXPECT_TRUE(Json::parse(Resource("sprites.json"))["atlases"].empty());

  const Json entry = Json::parse(Resource("bundles/catalog.json"))["bundles"][0];
  const std::string bundle = Resource("bundles/" + entry["file"].get<std::string>());
  EXPECT_EQ(entry["label"], "seaside");
  EXPECT_EQ(entry["size"], bundle.size());
  EXPECT_EQ(entry["sha256"], Sha256(bundle));

  std::size_t offset = bundle.find('\n') + 1;
  const Json header = Json::parse(bundle.substr(0, offset));
  std::vector<std::string> names;
  for (const Json& atlas : header["atlases"]) {
    EXPECT_EQ(DecodePng(bundle.substr(offset, atlas["bytes"])).size.x, atlas["size"][0]);
    offset += atlas["bytes"].get<std::size_t>();
    names.push_back(atlas["sprites"][0]["path"]);
  }
  EXPECT_EQ(offset, bundle.size());
  EXPECT_THAT(names, testing::UnorderedElementsAre("BED.A.1", "wide"));
}

}  // namespace
}  // namespace lunora::bake
