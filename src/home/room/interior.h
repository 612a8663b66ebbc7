#pragma once

#include "engine/render/sprite_renderer.h"
#include "foundation/player/user_furniture.h"
#include "home/room/draw_order.h"

namespace lunora::home {

/// A piece of furniture as the room shows it: the picture for its colour and rotation, mirrored to
/// face its wall, with an outline to be picked by. It shares the player's own record of the piece,
/// so whatever it changes is changed for good.
class Interior : public Component {
 public:
  static constexpr std::string_view kTemplatePath = "Prefabs/Room/Interior";

  /// An empty record from each enabling until `SetupData`.
  UserFurniturePtr UserInteriorData;
  /// The cell that the temporary furniture is over. The record's changes only in `Place`.
  Cell tempPosition{0};
  Ref<SpriteRenderer> spriteFurniture;

  /// Whether the picture that `piece` needs has been loaded.
  static bool HasPicture(const UserFurnitureOOP& piece);

  /// Activates the object and shows `piece`, which is in the catalogue, facing left.
  void SetupData(UserFurniturePtr piece);
  /// Refreshes the picture and its outline from the record.
  void SetSpriteInterior();

  FurnitureLayer Layer() const { return UserInteriorData->FurnData()->layer; }
  bool CheckInteriorBelongWallLayer() const;
  bool CheckInteriorBelongGroundLayer() const { return !CheckInteriorBelongWallLayer(); }

  void SetWallWallDirection(WallDirection direction);
  /// Turns a wall piece to face the wall of `cell`.
  void FlipSuitableWall(Cell cell);
  /// Does nothing unless `rotation` is another one that the catalogue allows.
  void ChangeRotation(int rotation);

  /// Sets the order within the sorting layer; ground pieces go 100 higher than wall pieces.
  void SetSpriteSortingLayer(int order);
  void SetSortingLayer(int layer) { spriteFurniture->sorting->layer = layer; }
  AxisSpan DistanceToTheLeft() const;
  AxisSpan DistanceToTheRight() const;

  void SetSpriteTransparent(float alpha) { spriteFurniture->color.a = alpha; }
  /// Lifts the picture off its cells, to show that it is being carried.
  void AddPositionSpriteInteriorWhenAdjust();
  bool CanBePlaced() const;
  /// Puts the piece down on `tempPosition` of the current room.
  void Place();
  /// Squashes the piece and lets it spring back, as if it had just been dropped.
  void Bounce();

 protected:
  void OnEnable() override;

 private:
  void SetupRotationSprite();
  void LoadNewCollider();
  /// The catalogue's size on the ground, with the axes swapped when the piece is turned.
  glm::ivec2 TurnedSize() const;
};

void BuildInterior(GameObject& object);

}  // namespace lunora::home
