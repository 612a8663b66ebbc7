#pragma once

#include <optional>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace lunora::match3 {

class Item;

/// Runs a turn from the first change of the board to its rest. The cascade destroys what matches,
/// lets the pieces fall and refills, for as long as that makes new matches. Half a second after it
/// has ended, and with nothing else under way, the turn settles and the board takes touches again.
class TurnLoop : public Component {
 public:
  /// The two pieces of the last swap. A new special appears where one of them landed.
  Ref<Item> lastDraggedItem;
  Ref<Item> lastSwitchedItem;
  /// The groups and blasts of this turn.
  int comboCount = 0;
  /// A spreading obstacle broke in this turn, so none grows.
  bool thrivingBlockDestroyed = false;
  /// Tells the ingredients to begin or end their idle swing.
  Signal<bool> swingIngredient;

  /// While it is set the board takes no gesture. Whoever starts a turn sets it.
  bool DragBlocked() const { return dragBlocked_; }
  void SetDragBlocked(bool blocked);
  /// Whether the board is at rest, with no destruction to come.
  bool IsSettled() const;

  /// Starts the cascade over, as the board has changed.
  void FindMatches();
  void FindMatchDelay();
  /// Makes sure that the cascade comes round once more.
  void KeepFalling();
  /// True from the cascade's grouping until its pieces have landed.
  bool InFallingLoop() const { return fallingLoop_; }
  /// Has the cascade's next round destroy `item`, matched or not.
  void DestroyAnyway(Item& item);

  /// Keeps the turn from settling for at least `seconds`.
  void WaitForVFX(float seconds);
  bool IsWaitingVFX() const;
  /// Keeps it from settling until `routine` has ended.
  void WaitFor(RoutineHandle routine);
  /// Keeps it from settling until the result, which runs `action`, has been called once.
  [[nodiscard]] Action Awaited(Action action);
  /// A delayed call that the turn waits for.
  void After(float seconds, Action action);

 private:
  void FixedUpdate() override;
  bool IsBusy() const;
  void Settle();
  void ShowComboMessage() const;
  void SpreadThriving();

  Routine IECascade();
  static bool IsAllItemsDoneGenerating();
  static bool IsAllItemsFallDown();
  static bool IsAllDestoyFinished();
  void DestroyMatches();
  /// Tells whether a piece slid sideways, which may have opened the way for others.
  bool DropAndRefill();
  /// Has the next round take the ingredients that are at the bottom of their columns.
  void CheckIngredient();
  /// Ends the round's falling pauses, and its uncovering of cells. Tells whether any cell was
  /// paused.
  bool EndFallingPausesAndUncovering();

  bool dragBlocked_ = false;
  bool fallingLoop_ = false;
  RoutineHandle fallingRoutine_;
  std::vector<Ref<Item>> destroyAnyway_;
  std::vector<RoutineHandle> awaitedRoutines_;
  int awaitedCalls_ = 0;
  double vfxEnd_ = 0;
  /// When the cascade ended and when the board was unblocked, each until it has been acted on.
  std::optional<double> fallenAt_;
  std::optional<double> idleSince_;
  /// The level's `Limit` when the spreading obstacle last had its turn.
  int thrivingStep_ = -1;
};

}  // namespace lunora::match3
