#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "foundation/frame/singleton.h"

namespace lunora::match3 {

class Item;

/// On level 1, dims all but the hinted match and points at it, until the board is first touched.
class TutorialManager : public Singleton<TutorialManager> {
 public:
  /// The pieces of the hinted match.
  std::vector<Ref<Item>> items;
  /// The dimming sheet and the hand.
  Ref<GameObject> tutorial;
  /// The note that says what to do.
  Ref<GameObject> text;
  /// The player has dismissed it.
  bool showed = false;

  void CheckNewTarget();
  void DisableTutorial();
  void ShowStarsTutorial();
  /// Draws the cells of `items` at `order`, and those pieces above them; 0 puts them back.
  void ChangeLayerNum(int order);

 protected:
  void OnEnable() override;
  void OnDisable() override { subscriptions_.clear(); }

 private:
  bool IsDue() const;
  Routine IEAwaitHint();

  std::vector<Subscription> subscriptions_;
  RoutineHandle awaitHint_;
};

/// Adds the `TutorialManager` and its hand to `scene`, and its note to `canvas`.
void BuildHandTutorial(GameObject& scene, GameObject& canvas);

}  // namespace lunora::match3
