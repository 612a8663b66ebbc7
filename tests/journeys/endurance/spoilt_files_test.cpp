#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/device/storage.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/prefs.h"
#include "engine/resources/resources.h"
#include "engine/resources/sprite_sheet.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/frame/game_statics.h"
#include "foundation/player/stash_utils.h"
#include "foundation/sprites/bundle_catalog.h"
#include "journeys/endurance/endurance.h"
#include "match3/level/level_source.h"
#include "platform/sdl/texture_decoder.h"
#include "playtest/bot/board_hands.h"
#include "playtest/bot/level_probe.h"

namespace lunora::playtest {
namespace {

class SpoiltFiles : public Endurance<Journey> {
 protected:
  // A spoilt name asks for a resource that is not there, and the log says so.
  SpoiltFiles() { faultsExpected = true; }
  void SetUp() override { GoHome(); }

  /// Makes an object with a `Shown` in it, draws it and takes it away.
  template <class Shown, class... Args>
  void Draw(Vec2 size, const Args&... args) {
    GameObject& canvas = ScreenCanvas::Create(Scenes::Root(), "Exhibit", {});
    canvas.AddChild("exhibit", Place::At({0, 0}, size)).Add<Shown>(args...);
    Player().GetEngine().Draw();
    canvas.SetActive(false);
    canvas.Destroy();
  }
};

TEST_P(SpoiltFiles, ALevelIsPlayedOrRefused) {
  Monkey monkey(Player(), GetParam());
  for (int trial = 0; trial < 10; ++trial) {
    const int level = 1 + static_cast<int>(mutator.Below(match3::CountLevels()));
    const std::string path = trial % 3 == 0
                                 ? fmt::format("LevelSetting/LevelDefinitions/Level{}.json", level)
                                 : fmt::format("LevelSetting/Levels/{}.txt", level);
    const std::string text = mutator.Mutate(Resources::Text(path).value());
    SCOPED_TRACE(text);
    Overlay(path, text);
    LoadLevel(Player(), level);
    ASSERT_TRUE(Player().RunUntil([] {
      return BoardTakesMoves() || Scenes::CurrentName() == "Main" || LevelStateName() == "GameOver";
    })) << LevelState();
    monkey.Romp(8);
    ASSERT_TRUE(IsUnharmed(monkey));
    remove(options.overlay / path);
  }
}

TEST_P(SpoiltFiles, TheGameStartsOnAnySaveAndPreferences) {
  Enrich();
  // With an upload owed, the login keeps the device's record and not the back-end's.
  Prefs::SetInt(GameStatics::kUploadedKey, 0);
  StashUtils::SaveDataFildAndPref();
  std::map<std::string, std::string> files;
  for (const char* name : {"filesuserdata.json", "preferences.json", "protected.bin"}) {
    files[name] = Service<Storage>().Read(options.data / name).value();
  }

  for (int trial = 0; trial < 5; ++trial) {
    Run("kill");
    for (const auto& [name, whole] : files) {
      WriteData(name, name == "filesuserdata.json" || mutator.Below(3) == 0 ? mutator.Mutate(whole)
                                                                            : whole);
    }
    Run("launch");
    Monkey monkey(Player(), GetParam() + trial);
    ASSERT_TRUE(IsUnharmed(monkey));
    monkey.Romp(40);
    ASSERT_TRUE(IsUnharmed(monkey));
  }
}

TEST_P(SpoiltFiles, ABundleIsShownOrRefused) {
  const std::string catalogue = Resources::Text("bundles/catalog.json").value();
  const std::string bundle = Resources::Text("bundles/asset_halloween.bundle").value();
  const std::string header = bundle.substr(0, bundle.find('\n'));
  const std::string images = bundle.substr(header.size() + 1);
  for (int trial = 0; trial < 50; ++trial) {
    SpriteSheet sprites;
    const bool spoilsImages = trial % 10 == 0;
    try {
      sprites = ReadSpriteBundle(spoilsImages ? header + '\n' + mutator.Mutate(images)
                                              : mutator.Mutate(header) + '\n' + images);
    } catch (const std::exception& error) {
      Log::Info("Refused: {}", error.what());
    }
    for (const auto& [name, sprite] : sprites) {
      Draw<Image>({200, 200}, sprite);
      Draw<SpriteRenderer>({0, 0}, sprite);
    }
    if (!sprites.empty() && trial % 5 == 0) {
      platform::DecodeTexture(*sprites.begin()->second->texture, [](auto...) {});
    }
    Player().Frame();

    try {
      for (const auto& [label, entry] : ReadBundleCatalog(mutator.Mutate(catalogue))) {
        EXPECT_THAT(entry.file, testing::Not(testing::HasSubstr("/")));
      }
    } catch (const std::exception& error) {
      Log::Info("Refused: {}", error.what());
    }
  }
  EXPECT_EQ(State("/errors"), 0);
}

TEST_P(SpoiltFiles, AnyRichTextIsDrawn) {
  const std::string sample =
      "<size=150%>Level 12</size><br><b>é 猫 🐭</b> <color=#ff8800cc>wins <size=+8>1,200</size>"
      "</color> <sprite name=\"coin\"><sprite index=0>\n<size=48>and an unbreakablylongword";
  std::string text;
  for (int trial = 0; trial < 200; ++trial) {
    text = mutator.Mutate(trial % 10 == 0 ? sample : text);
    const Vec2 bounds{mutator.Below(4) * mutator.Below(200), mutator.Below(4) * mutator.Below(80)};
    Draw<Label>(bounds, text, TextStyle{.outline = 0.1f, .wrap = trial % 2 == 0});
    Player().Frame();
  }
  EXPECT_EQ(State("/errors"), 0);
}

LUNORA_FOR_EACH_SEED(SpoiltFiles);

}  // namespace
}  // namespace lunora::playtest
