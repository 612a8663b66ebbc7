#pragma once

#include "engine/scene/component.h"

namespace lunora::match3 {

class Item;

/// The fireworks between the last goal and the win popup: each move that is left turns a piece into
/// a stripe, and then every special on the board goes off. A tap cuts it short.
class PreWinBonus : public Component {
 public:
  /// Plays the bonus, and ends by entering `Win`.
  void Begin();

 private:
  void Update() override;
  Routine IEBonus();
  /// False when there are moves to spend and no piece to spend them on.
  Task<bool> IESpendMoves();
  Routine IEFireSpecials();
};

}  // namespace lunora::match3
