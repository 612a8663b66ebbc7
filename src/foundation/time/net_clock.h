#pragma once

#include "foundation/frame/singleton.h"
#include "foundation/util/helper.h"

namespace lunora::inline foundation {

/// The game clock. It asks a time service once, and from then on adds the real time that passes, so
/// that setting the device's clock gains a player nothing. Until the answer comes, or without one,
/// it runs on from the device's time.
class NetClock : public Singleton<NetClock> {
 public:
  /// The service's answer has been applied.
  bool IsTimeLodaed = false;

  /// Now. It is an instant, the same in every time zone.
  Helper::DateTime GetCurrentDateTime() const;
  Helper::DateTime GetCurrentUtcDateTime() const { return GetCurrentDateTime(); }

 private:
  void Awake() override;
  void Start() override;
  Routine IEAskService();

  /// An instant, and the engine's real time at that instant.
  Helper::DateTime base_;
  double late_ = 0;
};

}  // namespace lunora::inline foundation
