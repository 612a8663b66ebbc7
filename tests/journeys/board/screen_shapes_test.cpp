#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "foundation/player/user_data_manager.h"
#include "journeys/journey.h"
#include "match3/level/level_manager.h"
#include "match3/menus/tutorial_manager.h"
#include "playtest/bot/board_hands.h"
#include "playtest/bot/level_player.h"

namespace lunora::playtest {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::IsSupersetOf;
using testing::StartsWith;

/// Nine by nine, with goals of three kinds.
constexpr int kCrossLevel = 4;
/// With four goals, and the exit arrows of its ingredients under the board.
constexpr int kRichLevel = 60;
/// Half a cell and the frame around it, in world units.
constexpr float kCellAndFrame = 0.65f;

/// The board's cells and their frame, on the screen.
Rect BoardOnScreen() {
  const match3::LevelManager& level = match3::LevelManager::THIS();
  const match3::GridSize& cells = level.levelSquaresFile;
  const float margin = kCellAndFrame * Screen::Size().y / 2 / Camera::Main()->size;
  const Vec2 first = CellPoint({0, 0});
  const Vec2 last = CellPoint({cells.maxCols - 1, cells.maxRows - 1});
  return {Vec2(first.x, last.y) - margin, Vec2(last.x, first.y) + margin};
}

std::string Shown(const Rect& rect) {
  return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", rect.min.x, rect.min.y, rect.max.x,
                     rect.max.y);
}

class LevelShapes : public Journey {
 protected:
  void EnterLevel() {
    GoHome();
    Run(
        fmt::format("set level {}\ntap playMatch3Btn\nuntil playButton\ntap playButton\n"
                    "until Playing\nwait 1",
                    kCrossLevel));
  }

  void EnterRichLevel() {
    LoadLevel(Player(), kRichLevel);
    AwaitBoard(Player());
    Run("wait 1");
  }

  /// The whole board is on the screen, and the level's every control is in reach, clear of it.
  void ExpectWholeAndInReach() {
    const std::string shape = fmt::format("at {}x{}, level {}", Screen::Size().x, Screen::Size().y,
                                          State("/level/number").dump());
    EXPECT_THAT(State("/buttons"),
                IsSupersetOf({"ShowPauseMenu", "Hammer", "Magnet", "Cart", "Shuffle"}))
        << shape;
    EXPECT_THAT(State("/texts"), AllOf(Contains(StartsWith("<sprite index=0>")), Contains("Goals")))
        << shape;

    const Rect screen{Vec2(0), Screen::Size()};
    const Rect board = BoardOnScreen();
    EXPECT_EQ(screen.Intersection(board), board) << shape << ": the board is at " << Shown(board);
    for (const char* part :
         {"LimitPanel", "Panel", "ShowPauseMenu", "Hammer", "Magnet", "Cart", "Shuffle"}) {
      const Rect rect = Find::Named(part)->ScreenRect();
      EXPECT_EQ(screen.Intersection(rect), rect)
          << shape << ": " << part << " is at " << Shown(rect);
      EXPECT_FALSE(rect.Overlaps(board)) << shape << ": " << part << " at " << Shown(rect)
                                         << " is over the board at " << Shown(board);
    }
  }
};

/// Its opacity, with that of every object it stands in.
float DrawnOpacity(const GameObject& object) {
  float opacity = 1;
  for (const GameObject* at = &object; at; at = at->Parent()) opacity *= at->opacity;
  return opacity;
}

class EveryShape : public LevelShapes, public testing::WithParamInterface<glm::ivec2> {};

TEST_P(EveryShape, HasTheBoardWholeAndEveryControlInReach) {
  options.size = GetParam();
  EnterLevel();
  ExpectWholeAndInReach();
  EnterRichLevel();
  ExpectWholeAndInReach();
}

INSTANTIATE_TEST_SUITE_P(
    Screens, EveryShape,
    testing::Values(glm::ivec2{420, 700}, glm::ivec2{600, 760}, glm::ivec2{540, 1170},
                    glm::ivec2{1080, 2340}, glm::ivec2{1000, 1000}, glm::ivec2{1024, 768},
                    glm::ivec2{1440, 1080}, glm::ivec2{1920, 1080}, glm::ivec2{2520, 1080}),
    [](const auto& shape) { return fmt::format("{}x{}", shape.param.x, shape.param.y); });

TEST_F(LevelShapes, ALevelFollowsTheWindowAsItChangesShape) {
  options.size = {1920, 1080};
  EnterLevel();
  for (const char* shape : {"540x1170", "1000x1000", "2520x1080", "600x760"}) {
    Run(fmt::format("resize {}\nwait 0.1", shape));
    ExpectWholeAndInReach();
  }
  // The board answers touches where it is now drawn.
  const int& hammers = UserDataManager::Instance()->UserData.FindBooster(BoostType::Hammer)->num;
  const int before = hammers;
  Run("tap Hammer");
  Player().Tap(CellPoint({4, 4}));
  EXPECT_EQ(hammers, before - 1);
  // The blow shakes the view, which comes to rest where it was.
  Run("wait 2");
  ExpectWholeAndInReach();
}

/// The note at the bottom of the screen, the moment that it shows, is clear of the board and of
/// every booster that is drawn.
void ExpectClearAtTheBottom(const GameObject& note, const std::string& shape) {
  const Rect rect = note.ScreenRect();
  EXPECT_FALSE(rect.Overlaps(BoardOnScreen()))
      << shape << ": " << note.name << " at " << Shown(rect);
  for (const char* booster : {"Hammer", "Magnet", "Cart", "Shuffle"}) {
    const GameObject& button = *Find::Named(booster);
    EXPECT_FALSE(DrawnOpacity(button) > 0 && rect.Overlaps(button.ScreenRect()))
        << shape << ": " << booster << " is over " << note.name;
  }
}

// On an upright screen the bottom is the boosters' row.
TEST_F(LevelShapes, TheNotesAtTheBottomAreClearOfTheBoardAndOfTheBoostersWhenUpright) {
  GoHome();
  for (const glm::ivec2 shape : {glm::ivec2{600, 760}, glm::ivec2{540, 1170}}) {
    const std::string named = fmt::format("{}x{}", shape.x, shape.y);
    Player().Resize(shape);
    // The hint of the first level, until the first touch.
    LoadLevel(Player(), 1);
    ASSERT_TRUE(Player().RunUntil([] { return Find::Named("Hand"); })) << named;
    ExpectClearAtTheBottom(*match3::TutorialManager::Instance()->text, named);

    // The one that ends the bonus after a win.
    LoadLevel(Player(), kCrossLevel);
    AwaitBoard(Player());
    for (match3::TargetObject& goal : match3::LevelManager::THIS().targetObject) {
      goal.targetCount = 1;
    }
    const GameObject& note = *match3::LevelManager::THIS().tapObj;
    bool seen = false;
    Player().afterFrame = [&] {
      if (!seen && note.IsActive()) ExpectClearAtTheBottom(note, named);
      seen = seen || note.IsActive();
    };
    EXPECT_EQ(PlayLevel(Player()), Ending::Won);
    Player().afterFrame = nullptr;
    EXPECT_TRUE(seen) << named;
  }
}

}  // namespace
}  // namespace lunora::playtest
