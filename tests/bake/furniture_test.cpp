#include <nlohmann/json.hpp>

#include "bake/bake_fixture.h"
#include "bake/furniture/catalogue.h"
#include "bake/sprites/svg.h"

namespace lunora::bake {
namespace {

using Json = nlohmann::json;
using testing::HasSubstr;

/// A room sprite, looked at as the game places it: in the room's cells from its pivot.
class Placed {
 public:
  explicit Placed(const std::string& svg)
      : settings_(ReadSpriteSettings(svg)), image_(RenderSvg(svg, settings_.size)) {}

  /// The pixel at x cells to the upper right, y cells to the upper left and `rows` up.
  Pixel At(double x, double y, double rows = 0) const {
    const double right = settings_.pivot[0] * image_.size.x + (x - y) / 2 * settings_.ppu;
    const double up = settings_.pivot[1] * image_.size.y + (x + y + 2 * rows) / 4 * settings_.ppu;
    const Point point{static_cast<int>(std::floor(right)),
                      static_cast<int>(std::floor(image_.size.y - up))};
    return image_.Contains(point) ? image_[point] : Pixel{};
  }

 private:
  SpriteSettings settings_;
  Image image_;
};

class Furniture : public BakeFixture {
 protected:
  Sources Make(const std::string& script, const std::string& collection = "home Rooms Icons") {
    Put("shared.furn", "colour red #ff0000; colour blue #0000ff\ncollection " + collection);
    Put("home/pieces.furn", script);
    Sources sources;
    furniture::AddFurniture(paths.assets, sources);
    return sources;
  }
  Placed Place(const std::string& script) { return Placed(Make(script).sprites.at(0).svg); }
};

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kClear{};

TEST_F(Furniture, GivesAnEntryAndForEachColourASpriteAndAnIcon) {
  const Sources sources = Make(R"(
    piece day_bed "Day Bed" Bed 2 3 price=500 {
      colour frame red
      colour cloth red blue  // the longest slot counts
      rect 0 0 2 3 cloth
    }
    piece shelf "Shelf" Furniture wall 4 2 price=60 { box 0 0 0 4 1 1 red })",
                               "home bundled rooms icons");

  EXPECT_EQ(Json::parse(sources.files.at(0).content), Json::parse(R"([
    {"id": "home.day_bed", "name": "Day Bed", "size": [3, 2, 0], "listColor": ["A", "B"],
     "layer": "GroundFurniture", "typeName": "Bed", "maxPerChapter": 99, "costGold": 500,
     "rarity": 2, "spritePosition": [0, 0, 0]},
    {"id": "home.shelf", "name": "Shelf", "size": [4, 2, 0], "listColor": ["A"],
     "layer": "WallFurniture", "typeName": "Furniture", "maxPerChapter": 99, "costGold": 60,
     "rarity": 1, "spritePosition": [0, 0, 0]}])"));
  ASSERT_EQ(sources.sprites.size(), 6U);
  EXPECT_EQ(sources.sprites[2].path, "rooms/HOME.DAY_BED.B.1");
  EXPECT_EQ(sources.sprites[3].bundle, "icons");
  EXPECT_TRUE(ReadSpriteSettings(sources.sprites[2].svg).outline);
  EXPECT_EQ(Placed(sources.sprites[0].svg).At(1, 1), kRed);
  EXPECT_EQ(Placed(sources.sprites[2].svg).At(1, 1), kBlue);
}

TEST_F(Furniture, AGroundPieceCoversTheCellsOfItsEntry) {
  const Placed mat = Place(R"(piece mat "Mat" Mat 2 3 price=1 { rect 0 0 2 3 red })");
  for (const double x : {-0.1, 0.1, 2.9, 3.1}) {
    for (const double y : {-0.1, 0.1, 1.9, 2.1}) {
      EXPECT_EQ(mat.At(x, y), x > 0 && x < 3 && y > 0 && y < 2 ? kRed : kClear) << x << ", " << y;
    }
  }
}

TEST_F(Furniture, WallpaperRisesFromTheLeftWallAndMatchesTheNextStrip) {
  const Placed paper = Place(
      R"(piece paper "Paper" Wallpaper 4 10 price=1 { on front 0 { rect 0 0 4 10 red to=blue } })");
  for (const double x : {-0.1, 0.1, 3.9, 4.1}) {
    for (const double row : {-0.1, 0.1, 9.9, 10.1}) {
      EXPECT_EQ(paper.At(x, 0, row).a, x > 0 && x < 4 && row > 0 && row < 10 ? 255 : 0)
          << x << ", " << row;
    }
  }
  EXPECT_GT(paper.At(2, 0, 9).r, paper.At(2, 0, 1).r);
  EXPECT_NEAR(paper.At(0.1, 0, 5).r, paper.At(3.9, 0, 5).r, 2);
}

TEST_F(Furniture, ASolidIsLitFromTheUpperLeftAndCastsAFaintShadow) {
  for (const std::string options : {"", "soft=.3"}) {
    const Placed box =
        Place(R"(piece box "Box" Table 2 2 price=1 { box 0 0 0 2 2 2 #808080 )" + options + "}");
    EXPECT_GT(box.At(1, 1, 2).g, box.At(0, 1, 1).g + 10) << options;
    EXPECT_GT(box.At(0, 1, 1).g, box.At(1, 0, 1).g + 10) << options;
    EXPECT_THAT(box.At(1, -0.2).a, testing::AllOf(testing::Gt(0), testing::Lt(100))) << options;
  }
}

TEST_F(Furniture, PatternsRepeatAlternateMirrorAndStayOnTheirShape) {
  const Placed mat = Place(R"(
    part tile { rect 0 0 1 1 tint }
    piece mat "Mat" Mat 4 4 price=1 {
      rect 0 2 4 2 red { repeat 9 1 0 { repeat 2 0 1 { tile 0 2 red|blue } } }
      mirror 2 { path "M 0 0 H 1 V 1 H 0 Z" blue }
    })");
  EXPECT_EQ(mat.At(1.5, 3.5), kRed);
  EXPECT_EQ(mat.At(1.5, 2.5), kBlue);
  EXPECT_EQ(mat.At(0.5, 2.5), kRed);
  EXPECT_EQ(mat.At(1.5, -0.5), kClear);
  EXPECT_EQ(mat.At(3.5, 3.5), kBlue);
  EXPECT_EQ(mat.At(3.5, 2), kClear);
  EXPECT_EQ(mat.At(3.5, 0.5), kBlue);
}

TEST_F(Furniture, NamesTheLineOfAMistake) {
  const std::pair<std::string, std::string> mistakes[] = {
      {"ball 1 1 1 red", ":3: ball: not a number: red"},
      {"ball 1 1 1 1", ":3: ball: too few words"},
      {"ball 1 1 1 1 red blue", ":3: ball: one word too many: blue"},
      {"ball 1 1 1 1 red tal=2", ":3: ball: no such option: tal"},
      {"ball 1 1 1 1 rod+10", ":3: ball: no such colour: rod"},
      {"bal 1 1 1 1 red", ":3: bal: no such shape or part"},
      {R"(path "M 0 0 Q 1 1" red)", ":3: path: a number is missing"},
      {R"(path "H 1" red)", ":3: path: a path starts with M"},
      {R"(path "M 0 0 red)", ":3: a quote is never closed"},
      {"at 1 1 {", ":2: a { is never closed"},
      {"loop 0 0", ":1: loop: a part contains itself"},
      {"box 1 0 0 2 2 1 red", ":2: home.a leaves its footprint by 1.00"},
      {"", ":2: nothing is painted"},
      {R"(tile 0 0 }; piece a "Again" Bed 2 2 price=1 { tile 0 0)", ":3: home.a is taken"}};
  for (const auto& [line, message] : mistakes) {
    const std::string script =
        "part loop { loop 0 0 }; part tile { rect 0 0 1 1 red }\n"
        "piece a \"A\" Bed 2 2 price=1 {\n" +
        line + "\n}";
    EXPECT_THAT([&] { Make(script); },
                testing::ThrowsMessage<std::exception>(HasSubstr("pieces.furn" + message)));
  }
}

}  // namespace
}  // namespace lunora::bake
