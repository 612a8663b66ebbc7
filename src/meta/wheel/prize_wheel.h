#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "meta/wheel/hamster_lucky_wheel_controller.h"
#include "meta/wheel/wheel_rules.h"

namespace lunora::meta {

/// A wheel that picks one of its pieces by weight and slows to a stop on it. It knows nothing of
/// prizes: its owner fills `wheelPieces` before it starts, and grants what the end of a spin names.
class PrizeWheel : public Component {
 public:
  /// Each adds one upright piece or line to `parent`, as a child that turns about the centre.
  std::function<GameObject&(GameObject& parent, const WheelPiece&, Vec2 size)> pieceTemplate;
  std::function<GameObject&(GameObject& parent)> lineTemplate;
  Ref<GameObject> linesParent;
  Ref<GameObject> wheelCircle;
  Ref<GameObject> wheelPiecesParent;
  std::string tickAudioClip = "tickAudioClip";
  float volume = 0.5f;
  int spinDuration = 7;
  std::vector<WheelPiece> wheelPieces;
  Ref<GameObject> middleCircle;
  Ref<HamsterLuckyWheelController> mouse;
  /// The lights on the rim.
  Ref<Skeleton> decoratorBlink;
  /// A piece's size on a wheel of `piecesMax` pieces, and on one of `piecesMin`.
  Vec2 pieceMinSize{81, 146};
  Vec2 pieceMaxSize{144, 213};
  int piecesMin = 2;
  int piecesMax = 12;
  /// A piece has passed the pointer.
  Signal<> ticked;

  /// Does nothing during a spin.
  void Spin();
  bool IsSpinning() const { return winner_ != nullptr; }
  /// The piece that the running spin will stop on; null between spins.
  const WheelPiece* Winner() const { return winner_; }
  void OnSpinStart(Action action) { onSpinStartEvent_ = std::move(action); }
  void OnSpinEnd(std::function<void(const WheelPiece&)> action) {
    onSpinEndEvent_ = std::move(action);
  }

 private:
  void Start() override;
  void Generate();
  void EndSpin();

  Action onSpinStartEvent_;
  std::function<void(const WheelPiece&)> onSpinEndEvent_;
  WheelAngles angles_;
  const WheelPiece* winner_ = nullptr;
};

/// Makes `object` a finished wheel of eight pieces, 900 across, on its stand.
PrizeWheel& BuildPrizeWheel(GameObject& object);

}  // namespace lunora::meta
