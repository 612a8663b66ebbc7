#include "playtest/bench/home_bench.h"

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "foundation/config/game_data_manager.h"
#include "foundation/player/save_mark.h"
#include "foundation/player/user_data_manager.h"
#include "home/menu/menu_manager.h"
#include "home/room/grid_system_manager.h"
#include "playtest/bench/frame_meter.h"
#include "playtest/routes.h"

namespace lunora::playtest {
namespace {

constexpr int kSide = 28;
constexpr int kCells = kSide * kSide;
constexpr double kDragSeconds = 5;

struct Quota {
  FurnitureLayer layer;
  int count;
  /// The cells a side that each piece is given.
  int side;
};

/// 300 pieces at their true sizes.
constexpr Quota kBusyRoom[] = {{FurnitureLayer::GroundFurniture, 196, 2},
                               {FurnitureLayer::GroundMat, 55, 3},
                               {FurnitureLayer::GroundFloor, 49, 4}};

/// In each of their colours, the pieces of the quota's layer that are loaded and no larger than it
/// allows, the seasons' among them.
std::vector<UserFurnitureOOP> KindsFor(const Quota& quota) {
  std::vector<UserFurnitureOOP> kinds;
  for (const FurniturePtr& entry : GameDataManager::Instance()->GameConfigData.listFurniture) {
    if (entry->layer != quota.layer || std::max(entry->size.x, entry->size.y) > quota.side)
      continue;
    for (const std::string& color : entry->listColor) {
      const UserFurnitureOOP piece{.id = entry->id, .currentColor = color, .isPlaced = true};
      if (home::Interior::HasPicture(piece)) kinds.push_back(piece);
    }
  }
  return kinds;
}

/// Adds `count` pieces, drawn at random from `kinds`, in rows `spacing` cells apart.
void Fill(const std::vector<UserFurnitureOOP>& kinds, int count, int spacing) {
  const Ref<UserDataManager> user = UserDataManager::Instance();
  const int perRow = kSide / spacing;
  for (int i = 0; i < count; ++i) {
    const int kind = Random::Range(0, static_cast<int>(kinds.size()));
    const auto piece = std::make_shared<UserFurnitureOOP>(kinds.at(kind));
    piece->idUserFurn = user->GetNextUserFurnID();
    piece->position = {1 - (i % perRow + 1) * spacing, 1 - (i / perRow + 1) * spacing, 0};
    user->UserData.listFurniture.push_back(piece);
  }
}

struct RoomFigures {
  double rebuildMs;
  double recordLookMs;
};

/// The time to rebuild a room with a piece on every cell, and for the watch over the record to
/// look whether it holds a change to save. No piece is that small, so they are shrunk.
RoomFigures MeasureFullRoom() {
  std::vector<UserFurnitureOOP> kinds = KindsFor(kBusyRoom[0]);
  for (UserFurnitureOOP& kind : kinds) {
    const auto shrunk = std::make_shared<FurnitureOOP>(*kind.FurnData());
    shrunk->size = Cell(1);
    kind.furnData = shrunk;
  }
  Fill(kinds, kCells, 1);
  const Ref<UserDataManager> user = UserDataManager::Instance();
  const RoomFigures figures{
      .rebuildMs = CpuMs([] { home::MenuManager::Instance()->InitRoomGrid(); }),
      .recordLookMs = CpuMs([&] { SaveMark::IsChanged(user->RecordAsSaved()); })};
  user->UserData.listFurniture.clear();
  return figures;
}

Vec2 OnScreen(int x, int y) {
  return Camera::Main()->WorldToScreen(home::kRoomGrid.CellCenter({x, y, 0}));
}

}  // namespace

Json MeasureHome(const Options& options) {
  Driver driver(options);
  GoHome(driver);
  const Ref<UserDataManager> user = UserDataManager::Instance();
  user->SetFloorLength(kSide);
  user->SetFloorWidth(kSide);
  const RoomFigures fullRoom = MeasureFullRoom();

  for (const Quota& quota : kBusyRoom) Fill(KindsFor(quota), quota.count, quota.side);
  const double loadMs = CpuMs([&] {
    Scenes::Load("Main");
    driver.Frame();
    driver.Frame();
  });
  GoHome(driver);

  home::MenuManager::Instance()->StartAdjustFurnitureSelected(user->UserData.listFurniture.front());
  driver.Wait(1);
  const FrameMeter meter(driver);
  for (const Cell goal : {Cell(1 - kSide, -4, 0), Cell(-4, 1 - kSide, 0), Cell(-20, -20, 0)}) {
    // From the piece itself: a touch on any other would pick that up instead.
    const Vec2 grip = Camera::Main()->WorldToScreen(
        home::GridSystemManager::Instance()->tempInterior->spriteFurniture->WorldBounds().Centre());
    driver.Drag(grip, OnScreen(goal.x, goal.y), kDragSeconds);
    if (home::GridSystemManager::Instance()->tempInterior->tempPosition != goal) {
      throw std::runtime_error("The furniture did not follow the finger");
    }
  }
  return {{"roomFrameMsP99", meter.MsP99()},
          {"drawCallsMax", meter.DrawCallsMax()},
          {"fullRoomRebuildMs", fullRoom.rebuildMs},
          {"recordLookMs", fullRoom.recordLookMs},
          {"sceneLoadMsMax", loadMs}};
}

}  // namespace lunora::playtest
