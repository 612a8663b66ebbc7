#pragma once

#include <optional>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "match3/rules/grid.h"
#include "match3/rules/square_types.h"

namespace lunora::match3 {

class Item;

/// What strikes a cell or a piece. The default is a plain match.
struct Hit {
  /// Where in the world the cart sets off.
  static constexpr float kCartStartX = -5;

  /// The origin of a blast, in the world: it reaches farther things later.
  std::optional<Vec2> explodePos;
  /// The magnet that pulls the piece in.
  Ref<GameObject> magnet;
  /// The cart, which sweeps in from the left.
  bool exploding = false;
  /// A plane, which sets a stripe off without its wind-up.
  bool isPlane = false;
  /// The piece goes into a new special, and makes no burst of its own.
  bool merging = false;
  /// Aimed at a crate or jam, from a match beside it or a blast over it. Such a hit never passes
  /// on to the cells beside.
  bool atObstacle = false;
  float delay = 0;

  /// How long a blast takes to reach the world point `at`.
  float TravelTime(Vec2 at) const;
};

/// One cell of the board: the piece that stands on it, and the layers under and over that piece.
class Square : public Component {
 public:
  GridPos pos;
  SquareTypes type = SquareTypes::EMPTY;
  Ref<Item> item;
  /// The tile behind the piece.
  Ref<SpriteRenderer> itemBg;
  /// The block layers from the bottom up, and then the obstacle.
  std::vector<Ref<GameObject>> block;
  /// Keeps pieces out of a cell that was just hit, until the cascade's round is over.
  bool isPausedFalling = false;
  /// Its crate or jam broke in this round of the cascade. Until the round is over, the hits still
  /// aimed at that obstacle fall on the layers that it covered.
  bool uncovered = false;
  bool isPlaneTargeted = false;

  bool IsNone() const { return type == SquareTypes::NONE; }
  bool CanGoInto() const { return HoldsPieces(type) && !isPausedFalling; }
  bool CanGoOut() const { return type != SquareTypes::WIREBLOCK; }
  bool IsHaveDestroybleObstacle() const { return IsDestroyableObstacle(type); }
  /// Whether a match beside the cell or a blast over it strikes it.
  bool TakesObstacleHits() const { return IsHaveDestroybleObstacle() || uncovered; }

  /// Lays a block layer or an obstacle on the cell. `DOUBLEBLOCK` is the upper of two layers.
  void AddLayer(SquareTypes kind);

  /// Makes a piece for this cell; a `falling` one starts above it. Null for a hole.
  Item* GenItem(bool falling);

  /// Breaks the top layer, and the obstacles beside the cell.
  void DestroyBlock(const Hit& hit = {});
  /// Strikes the cell's crate or jam, or the layers that it covered in this round; else nothing.
  void HitObstacle(Hit hit = {});
  void RestartFallingPause();

  /// Sways the cell's piece away from `centre`, a position on the board, and back.
  void Push(Vec2 centre, float power);

 private:
  Routine IEDamage(Hit hit);
  void BreakTopLayer(Ref<GameObject> magnet);
  Routine IEPush(Vec2 centre, float power);

  RoutineHandle push_;
};

}  // namespace lunora::match3
