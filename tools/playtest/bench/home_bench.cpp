#include "playtest/bench/home_bench.h"

#include "engine/render/camera.h"
#include "foundation/config/game_data_manager.h"
#include "foundation/player/user_data_manager.h"
#include "home/menu/menu_manager.h"
#include "home/room/grid_system_manager.h"
#include "playtest/bench/frame_meter.h"
#include "playtest/routes.h"

namespace lunora::playtest {
namespace {

constexpr int kSide = 28;
constexpr int kCells = kSide * kSide;
constexpr int kBusyRoom = 300;
/// Shares no factor with `kCells`, so stepping by it scatters pieces and reaches every cell once.
constexpr int kScatterStep = 331;
constexpr double kDragSeconds = 5;

/// Every ground piece whose picture is loaded, in each colour, shrunk to one cell so that any number
/// of them fit.
std::vector<UserFurnitureOOP> OneCellPieces() {
  std::vector<UserFurnitureOOP> pieces;
  for (const FurniturePtr& entry : GameDataManager::Instance()->GameConfigData.listFurniture) {
    if (entry->layer != FurnitureLayer::GroundFurniture) continue;
    const auto shrunk = std::make_shared<FurnitureOOP>(*entry);
    shrunk->size = Cell(1);
    for (const std::string& color : entry->listColor) {
      const UserFurnitureOOP piece{
          .id = entry->id, .currentColor = color, .isPlaced = true, .furnData = shrunk};
      if (home::Interior::HasPicture(piece)) pieces.push_back(piece);
    }
  }
  return pieces;
}

void FillRoom(int count) {
  const Ref<UserDataManager> user = UserDataManager::Instance();
  user->SetFloorLength(kSide);
  user->SetFloorWidth(kSide);
  user->UserData.listFurniture.clear();
  const std::vector<UserFurnitureOOP> kinds = OneCellPieces();
  for (int i = 0; i < count; ++i) {
    const auto piece = std::make_shared<UserFurnitureOOP>(kinds.at(i % kinds.size()));
    const int cell = i * kScatterStep % kCells;
    piece->idUserFurn = user->GetNextUserFurnID();
    piece->position = {-(cell % kSide), -(cell / kSide), 0};
    user->UserData.listFurniture.push_back(piece);
  }
}

Vec2 OnScreen(int x, int y) {
  return Camera::Main()->WorldToScreen(home::kRoomGrid.CellCenter({x, y, 0}));
}

}  // namespace

Json MeasureHome(const Options& options) {
  Driver driver(options);
  GoHome(driver);
  FillRoom(kBusyRoom);
  const double loadMs = CpuMs([&] {
    Scenes::Load("Main");
    driver.Frame();
    driver.Frame();
  });
  GoHome(driver);
  const Ref<home::MenuManager> menu = home::MenuManager::Instance();

  FillRoom(kCells);
  const double rebuildMs = CpuMs([&] { menu->InitRoomGrid(); });

  FillRoom(kBusyRoom);
  menu->InitRoomGrid();
  const UserFurniturePtr carried = UserDataManager::Instance()->UserData.listFurniture.front();
  menu->StartAdjustFurnitureSelected(carried);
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
          {"fullRoomRebuildMs", rebuildMs},
          {"sceneLoadMsMax", loadMs}};
}

}  // namespace lunora::playtest
