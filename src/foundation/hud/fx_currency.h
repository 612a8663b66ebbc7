#pragma once

#include <string_view>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "foundation/player/user_data.h"

namespace lunora::inline foundation {

/// Icons that burst from a point of the screen and fly, one by one, into a counter.
class FxCurrency : public Component {
 public:
  static constexpr std::string_view kTemplatePath = "Prefabs/Effects/FX Currency";
  static constexpr std::string_view kIconTemplatePath = "Prefabs/Effects/FX Currency Icon";

  /// One burst. Its points are in screen pixels.
  struct Flight {
    Vec2 start{0};
    /// The icons follow `target` if there is one, and otherwise fly to `end`.
    Ref<GameObject> target;
    Vec2 end{0};
    RewardType type = RewardType::Gold;
    int quantity = 20;
    /// Nothing flies unless this is above 0.
    double value = 1;
    /// Called when an icon lands.
    Action onCollideFx;
    /// Called when the icon that set off last lands, or at once when nothing flies.
    Action onFinish;
  };

  /// Plays `flight` on an effect of its own, so that bursts may overlap.
  static void Show(Flight flight);

  /// Plays `flight` towards its `end`, on the newest effect if that is still there.
  static void ShowMid(Flight flight);

  /// Moves the point that the icons still to come set off from.
  void SetStartPos(Vec2 start) { start_ = start; }

  /// Pulses the whole effect once.
  void Scale();

 private:
  static void Play(Ref<FxCurrency> effect, Flight flight);
  Routine IESpawn(Flight flight);
  Routine IEFly(Flight flight, bool isLast);

  Vec2 start_{0};
  int inFlight_ = 0;
};

void BuildFxCurrency(GameObject& object);
void BuildFxCurrencyIcon(GameObject& object);

}  // namespace lunora::inline foundation
