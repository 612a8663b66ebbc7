#pragma once

#include <string>

#include "engine/motion/animator.h"
#include "match3/board/square.h"
#include "match3/rules/board_state.h"

namespace lunora::match3 {

/// A piece on the board: plain, special or an ingredient. It chooses its colour when it starts,
/// falls into its cell, and sets off its own blast when it is destroyed.
class Item : public Component {
 public:
  Ref<SpriteRenderer> sprRenderer;
  Ref<Animator> anim;
  /// The cell that it belongs to, or did until its destruction began.
  Ref<Square> square;

  int COLOR = kNoColor;
  /// The colour that a special was made from.
  int prevColor = kNoColor;
  ItemsTypes currentType = ItemsTypes::NONE;
  /// The special that it turns into, or leaves behind when it is destroyed.
  ItemsTypes nextType = ItemsTypes::NONE;

  bool falling = false;
  /// Spawned above the board, and not yet on its way down.
  bool justCreatedItem = false;
  /// It is being destroyed, or held back from that by `Hold`.
  bool destroying = false;
  /// A blast has swayed it, which takes the place of its landing bounce.
  bool isPushed = false;

  /// Whether it has a colour and nothing else in store.
  bool IsPlain() const;
  bool IsIngredient() const { return currentType == ItemsTypes::INGREDIENT; }
  Vec2 WorldPosition() const { return Object().WorldPosition(); }

  /// Takes a colour that its neighbours do not have, or now and then becomes an ingredient.
  void GenColor(int exceptColor = kNoColor, bool onlyNONEType = false);
  void SetColor(int color);
  void BecomeIngredient(std::string_view icon);
  /// Turns into `nextType` with a flourish, and calls `changed` when that is over.
  void ChangeType(Action changed = {});
  /// Keeps a special's looks and takes its blast away, as it has gone into a combination.
  void Defuse() { currentType = nextType = ItemsTypes::NONE; }

  /// Makes `target` its cell. It stays where it is until `StartFalling`.
  void CheckNeedToFall(Square& target);
  void StartFalling();

  /// Does nothing to a piece that is `destroying`.
  void DestroyItem(const Hit& hit = {});
  /// Removes it with no effect on anything else.
  void SmoothDestroy();
  /// Shields it from every hit, and keeps the cascade waiting, until `Release`.
  void Hold() { destroying = true; }
  /// Hands a held piece to the cascade to be destroyed.
  void Release();

  void Swing(bool swinging);
  /// The event of the clip "appear", at which a changing piece takes its new looks.
  void SetAppeared() { appeared_ = true; }

 private:
  void Start() override;
  bool TryBecomeIngredient();
  void TakeNextType();
  Routine IEChangeType(Action changed);
  Routine IEFall();
  void Land(bool bounce);

  void LeaveCell();
  Routine IEDestroy(Hit hit);
  Routine IEWindUp(bool isPlane);
  Routine IEBurst(bool exploding);
  void CollectTimeBonus();
  void LeaveSuccessor();

  /// The icon of the goal that an ingredient counts for.
  std::string ingredient_;
  Ref<GameObject> timeBonus_;
  /// The burning fuse of a paint bomb.
  Ref<GameObject> specialTileVFX_;
  bool appeared_ = false;
};

}  // namespace lunora::match3
