/*
 * Carries one piece of furniture over the room's grid until it is placed or given up.
 * StartAdjustTempFurniture dresses a shared object as the piece, Update moves it to the cell under
 * the pointer, and FollowBuilding redraws the footprint and reports through footprintTested
 * whether it fits. A set tempInterior marks that a piece is being carried, and Update does nothing
 * without it. prevPos_ holds the cell last dealt with, so Update tests the footprint anew only on
 * a change of cell.
 */
#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/pool.h"
#include "foundation/frame/game_statics.h"
#include "foundation/frame/sorting_layers.h"
#include "foundation/tutorial/basic_tutorial_manager.h"
#include "home/room/grid_system_manager.h"
#include "home/room/room_sorting.h"

namespace lunora::home {
namespace {

constexpr float kCarriedAlpha = 0.7f;
constexpr float kOverlaidCellsAlpha = 0.5f;
/// So that the touch which picks a piece up does not at once shove it.
constexpr float kSecondsBeforeMoving = 0.3f;
constexpr std::string_view kConfirmKey = "Space";

Cell CellUnderPointer() {
  return kRoomGrid.WorldToCell(Camera::Main()->ScreenToWorld(Input::PointerPosition()));
}

}  // namespace

void GridSystemManager::StartAdjustTempFurniture(const UserFurniturePtr& piece) {
  // A piece already standing in the room leaves the map and the scene, so that it is not seen
  // twice. One that is not in the map yields an empty handle and skips this.
  if (const auto shown = listFurnitureSpawned.extract(piece->idUserFurn)) {
    Pool::Despawn(shown.mapped()->Object());
  }

  tempInterior = tempInteriorPrefab;
  tempInterior->SetupData(piece);
  tempInterior->SetSpriteTransparent(kCarriedAlpha);
  tempInterior->SetSpriteSortingLayer(GameStatics::SORTING_LAYER_ORDER_TEMP_FURN);
  tempInterior->SetSortingLayer(SortingLayer::TempObject);
  tempInterior->Object().position = kRoomGrid.CellToWorld(piece->position);
  tempInterior->AddPositionSpriteInteriorWhenAdjust();
  // A floor covering would hide its cells entirely, so those go over it, more faintly.
  const bool isFloor = tempInterior->Layer() == FurnitureLayer::GroundFloor;
  tempDecorTilemap->sorting = isFloor ? RoomSorting::kFootprintOnTop : RoomSorting::kFootprint;
  tempDecorTilemap->color.a = isFloor ? kOverlaidCellsAlpha : 1;

  prevPos_ = piece->position;
  FollowBuilding();
  StartRoutine(DelayAllowMoveTempFurn());
}

Routine GridSystemManager::DelayAllowMoveTempFurn() {
  co_await Seconds(kSecondsBeforeMoving);
  IsAllowMoveTempFurn = true;
}

void GridSystemManager::DragWithPointer() {
  isDragging = true;
  // Taking the pointer's cell as dealt with keeps the piece from jumping there; it moves once the
  // pointer enters another cell.
  prevPos_ = CellUnderPointer();
}

void GridSystemManager::Update() {
  if (!tempInterior) return;
  if (Input::PointerUp()) isDragging = false;
  if (Input::PointerDown()) isDragging = true;

  // While moving is not yet allowed, a drag counts as none and the keys still work.
  if (!isDragging || !IsAllowMoveTempFurn) {
    if (Input::KeyDown(kConfirmKey)) {
      confirmKeyPressed();
    } else if (Input::KeyDown(Key::Back) && !BasicTutorialManager::Instance()->isOnTutorial) {
      // The tutorial allows no cancelling, so there it would leave nothing to confirm.
      ExitBuildTempFurniture();
    }
    return;
  }

  const Cell cell = CellUnderPointer();
  // Over the UI prevPos_ stays as it was, so the piece catches up when the pointer comes out at
  // another cell.
  if (Input::PointerOverUi() || cell == prevPos_) return;
  tempInterior->Object().position = kRoomGrid.CellToWorld(cell);
  prevPos_ = cell;
  FollowBuilding();
}

void GridSystemManager::FollowBuilding() {
  ClearTempArea();
  if (!tempInterior) return;
  const Cell cell = kRoomGrid.WorldToCell(tempInterior->Object().WorldPosition());
  tempInterior->tempPosition = cell;
  tempInterior->FlipSuitableWall(cell);

  const FurnitureLayer layer = tempInterior->Layer();
  const Footprint area = FootprintOf(*tempInterior->UserInteriorData, cell);
  const Tilemap& occupancy = GetTilemapFromLayer(layer, cell);
  tempTileResultArr_ =
      DrawTileForBuildingInTilemap(GetTilesBlock(area, occupancy), area, layer, *tempDecorTilemap);
  SpawnPositionText(area);
  ShowTakenCells(&occupancy);
  footprintTested(CanTakeTempArea());
}

// Enables the one tilemap that is `occupancy`; null matches none of them and so hides all five.
void GridSystemManager::ShowTakenCells(const Tilemap* occupancy) {
  for (const auto& tilemap : {groundFloorBrickTilemap, matGroundTilemap, furGroundTilemap,
                              furWallLeftTilemap, furWallRightTilemap}) {
    tilemap->SetEnabled(tilemap == occupancy);
  }
}

bool GridSystemManager::CanTakeTempArea() const {
  // This is true for an empty list too, so the answer has meaning only after FollowBuilding has
  // filled it.
  return std::ranges::all_of(tempTileResultArr_, CheckTileIsAvailableTile);
}

bool GridSystemManager::PlaceTempFurniture() {
  if (!tempInterior || !tempInterior->CanBePlaced()) return false;
  tempInterior->Place();
  return true;
}

void GridSystemManager::ExitBuildTempFurniture() {
  ClearTempArea();
  ShowTakenCells(nullptr);
  tempInterior = nullptr;
  // The object is only switched off, because the next piece is carried with the same one.
  tempInteriorPrefab->Object().SetActive(false);
  // Left set, it would keep the camera from panning.
  isDragging = false;
}

void GridSystemManager::ClearTempArea() {
  tempTileResultArr_.clear();
  tempDecorTilemap->ClearAllTiles();
  PositionTextContentTransform->DestroyChildren();
}

}  // namespace lunora::home
