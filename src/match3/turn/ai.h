#pragma once

#include <vector>

#include "foundation/frame/singleton.h"

namespace lunora::match3 {

class Item;

/// Looks for the best move a while after the board has come to rest. It hints at that move until
/// the player makes one, and asks for a reshuffle when there is none.
class AI : public Singleton<AI> {
 public:
  /// The pieces of the hinted match, the one to move first. Empty until a search has found one.
  std::vector<Ref<Item>> nextMoveItems;
  /// The pieces that now stand where the hinted special will be made; empty for a plain match.
  std::vector<Ref<Item>> nextShapeItem;
  Ref<Item> tipItem;
  /// From `tipItem` to the cell that it has to go to.
  Vec2 vDirection{0};

  void CheckPossibleCombines();
  /// Fills the fields above, and tells whether there is a move.
  bool LookUpCombination();
  void HideTip();

 private:
  Routine IESearch();
  Routine IEShowTip();
  void ShowOutline();

  RoutineHandle tip_;
  std::vector<Ref<GameObject>> tipEffects_;
};

}  // namespace lunora::match3
