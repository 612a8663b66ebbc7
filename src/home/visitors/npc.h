#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/navigation/nav_agent.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/canvas.h"

namespace lunora::home {

/// A spot where a visitor stops to wave at the house.
struct ActionPoint {
  Vec2 wavingPoint{0};
  float wavingTime = 0;
};

/// A visitor, who walks past the house, waves, and may carry a gift. It is two cut-out figures, of
/// which the one that faces the right way is shown.
class NPC : public Component {
 public:
  Ref<NavAgent> agent;
  /// The front view looks left and the back view right, until they are mirrored.
  Ref<Skeleton> front, back;
  /// The parent of both views.
  Ref<GameObject> figure;
  Ref<Canvas> depth;
  Ref<GameObject> reward;
  /// Drawn once: a visitor who comes back from the pool brings a gift again.
  bool isHaveReward = false;
  std::vector<std::string> skins{"a", "b"};

  /// Sets off to visit `points` in turn, and calls `onDestination` after the last.
  void Init(std::vector<Vec2> points, std::vector<ActionPoint> wavingPoints, Action onDestination);
  void HaveReward();
  void GotoNextPoint();

 private:
  void Awake() override;
  void OnDisable() override;
  void Update() override;
  void WaveIfAtAPoint();
  void Walk();
  void ShowSide(bool isFront);
  void FaceTheWay();

  std::vector<Vec2> points_;
  std::vector<ActionPoint> wavingPoints_;
  std::size_t destPoint_ = 0;
  Action onDestination_;
  bool isFront_ = true;
  bool isWaving_ = false;
  /// When the wave began; between waves, when the next one may.
  double startWaving_ = 0;
  float wavingTime_ = 0;
  float defaultSpeed_ = 0;
};

/// `kind` names the visitor's folder of sprites.
void BuildNPC(GameObject& object, std::string_view kind);

}  // namespace lunora::home
