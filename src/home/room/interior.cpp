/*
 * Turns a player's record of a piece into what the room shows: a picture, its mirroring, its
 * offset and the outline to pick it by. `SetupData` takes the shared record and
 * `SetSpriteInterior` derives the rest, so a change of colour or rotation shows only once that has
 * run again. Facing a wall scales the whole object, while rotation scales just the picture inside
 * it. A carried piece keeps its cell in `tempPosition` until `Place` copies it into the record.
 */
#include "home/room/interior.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/collider.h"
#include "engine/motion/tween.h"
#include "foundation/frame/game_constants.h"
#include "foundation/frame/game_statics.h"
#include "foundation/player/user_data_manager.h"
#include "foundation/sprites/asset_manager.h"
#include "foundation/util/utils.h"
#include "home/room/grid_system_manager.h"
#include "home/room/placement.h"
#include "home/room/room_sorting.h"

namespace lunora::home {
namespace {

constexpr int kGroundOrderOffset = 100;
constexpr Vec2 kWallLift{0.5f, 0};
constexpr Vec2 kGroundLift{0, 0.3f};
constexpr float kSquash = 0.85f;
constexpr float kBounceSeconds = 0.7f;

/// Floor coverings lie edge to edge, so each is picked by exactly its 4 x 4 cells.
constexpr Vec2 kFloorDiamond[] = {{2, 1}, {0, 2}, {-2, 1}, {0, 0}};

}  // namespace

bool Interior::HasPicture(const UserFurnitureOOP& piece) {
  return AssetManager::Instance()->HasSprite(piece.id, piece.currentColor, piece.currentRotation);
}

void Interior::OnEnable() {
  UserInteriorData = std::make_shared<UserFurnitureOOP>();
}

void Interior::SetupData(UserFurniturePtr piece) {
  // Activation comes before the record is taken, because `OnEnable` would otherwise replace the
  // new record with an empty one.
  Object().SetActive(true);
  Object().scale = GameConstants::normalScale;
  UserInteriorData = std::move(piece);
  SetSpriteInterior();
}

void Interior::SetSpriteInterior() {
  const UserFurnitureOOP& piece = *UserInteriorData;
  spriteFurniture->sprite = HasPicture(piece)
                                ? AssetManager::Instance()->GetSpriteFurnitureById(
                                      piece.id, piece.currentColor, piece.currentRotation)
                                : nullptr;
  // Assigned afresh from the catalogue, which also drops any lift from carrying.
  // `SetupRotationSprite` then multiplies this position in place, so without the reset a second
  // refresh would start from an offset already mirrored.
  spriteFurniture->Object().position = Vec2(piece.FurnData()->spriteRendererPosition);
  SetupRotationSprite();
  LoadNewCollider();
}

void Interior::SetupRotationSprite() {
  const int rotation = UserInteriorData->currentRotation;
  const bool mirrored = rotation == 2 || rotation == 4;
  GameObject& picture = spriteFurniture->Object();
  picture.scale = mirrored ? GameConstants::flippedScale : GameConstants::normalScale;
  picture.position *= picture.scale;
}

void Interior::LoadNewCollider() {
  Collider& collider = *spriteFurniture->Object().Get<Collider>();
  if (!spriteFurniture->sprite) {
    collider.shapes.clear();
  } else if (Layer() == FurnitureLayer::GroundFloor) {
    // With cells 1 wide and 0.5 high, four steps along one axis reach (2, 1) and four along both
    // reach (0, 2), the corners of the diamond.
    collider.shapes = {Polygon(std::begin(kFloorDiamond), std::end(kFloorDiamond))};
  } else {
    collider.Fit(*spriteFurniture->sprite);
  }
}

bool Interior::CheckInteriorBelongWallLayer() const {
  return Utils::CheckLayerBelongWallLayer(Layer());
}

void Interior::SetWallWallDirection(WallDirection direction) {
  UserInteriorData->wallDirection = direction;
  Object().scale =
      direction == WallDirection::Right ? GameConstants::flippedScale : GameConstants::normalScale;
}

// On a cell between the walls, where x equals y, the piece keeps the direction it already has.
void Interior::FlipSuitableWall(Cell cell) {
  if (CheckInteriorBelongWallLayer()) {
    SetWallWallDirection(WallOf(cell, UserInteriorData->wallDirection));
  }
}

void Interior::ChangeRotation(int rotation) {
  const FurniturePtr entry = UserInteriorData->FurnData();
  if (rotation == UserInteriorData->currentRotation ||
      std::ranges::count(entry->listRotation, rotation) == 0) {
    return;
  }
  UserInteriorData->currentRotation = rotation;
  SetSpriteInterior();
  // The refresh has just put the picture back at its catalogue offset, so the lift has to be added
  // again, and after it.
  AddPositionSpriteInteriorWhenAdjust();
}

void Interior::SetSpriteSortingLayer(int order) {
  spriteFurniture->sorting->order =
      CheckInteriorBelongWallLayer() ? order : order + kGroundOrderOffset;
}

// Rotation 1 alone keeps the catalogue's axes: a size of (2, 3) stays (2, 3) there and becomes (3,
// 2) at any other rotation.
glm::ivec2 Interior::TurnedSize() const {
  const Cell size = UserInteriorData->FurnData()->size;
  return UserInteriorData->currentRotation == 1 ? glm::ivec2(size) : glm::ivec2(size.y, size.x);
}

AxisSpan Interior::DistanceToTheLeft() const {
  return SpanToTheLeft(Object().position, TurnedSize().y);
}

AxisSpan Interior::DistanceToTheRight() const {
  return SpanToTheRight(Object().position, TurnedSize().x);
}

void Interior::AddPositionSpriteInteriorWhenAdjust() {
  if (!GridSystemManager::Instance()->isAddOffsetPositionToTempFurn) return;
  spriteFurniture->Object().position += CheckInteriorBelongWallLayer() ? kWallLift : kGroundLift;
}

bool Interior::CanBePlaced() const {
  return GridSystemManager::Instance()->CanTakeTempArea();
}

// Writes to the record without testing the cells, so `CanBePlaced` has to be asked first.
void Interior::Place() {
  Log::Info("Place Building Success ! ");
  UserInteriorData->position = tempPosition;
  UserInteriorData->isPlaced = true;
  UserInteriorData->placedInChapter = UserDataManager::Instance()->CurrentChapter();
}

void Interior::Bounce() {
  // Tweens the height alone, from 0.85 to 1, so that the flip towards the right wall survives in
  // x.
  Tweens::Value(Object(), kSquash, 1, kBounceSeconds, [this](float height) {
    Object().scale.y = height;
  }).With(Ease::OutElastic);
}

void BuildInterior(GameObject& object) {
  GameObject& picture = object.AddChild("spriteFurniture");
  picture.Add<Collider>().layer = GameStatics::LAYER_FURNITURES;
  object.Add<Interior>().spriteFurniture =
      picture.Add<SpriteRenderer>(nullptr, RoomSorting::kWallPaint);
}

}  // namespace lunora::home
