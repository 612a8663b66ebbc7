#pragma once

#include "engine/core/service.h"
#include "engine/render/draw_list.h"
#include "engine/render/quad_queue.h"

namespace lunora::inline engine {

/// One run of a game, a frame at a time. It has no loop and no window: its host provides the
/// devices as services, feeds `InputState`, calls `Frame`, and shows what `Draw` gives if it cares
/// to.
class Engine {
 public:
  Engine() = default;
  ~Engine();

  /// Where the host provides the devices, before the first frame.
  Services& Devices() { return services_; }

  /// Moves the game on by `seconds` of real time. While paused, only transfers and the system move.
  void Frame(double seconds);

  /// The picture of this moment, valid until the next call of `Frame` or `Draw`.
  const DrawList& Draw();

  /// An app that loses focus is paused.
  void SetFocused(bool focused);
  /// Whether there is anything to see: not without focus.
  bool IsFocused() const;
  bool WantsToQuit() const;

  /// Tells the game that it ends, and gives its last uploads a moment to get through.
  void Quit();

 private:
  void Step(double seconds);
  void FixedSteps(double seconds);

  Services services_;
  QuadQueue quads_;
  DrawList drawList_;
  double unsteppedSeconds_ = 0;
};

}  // namespace lunora::inline engine
