#pragma once

#include <functional>
#include <vector>

#include "playtest/driver.h"

namespace lunora::playtest {

/// The CPU time that this thread spends on `work`.
double CpuMs(const std::function<void()>& work);

/// For as long as it lives, has every frame drawn, and notes what updating and drawing it cost.
class FrameMeter {
 public:
  explicit FrameMeter(Driver& driver);
  ~FrameMeter() { driver_.afterFrame = {}; }
  FrameMeter(const FrameMeter&) = delete;
  FrameMeter& operator=(const FrameMeter&) = delete;

  double MsP99() const;
  size_t DrawCallsMax() const { return drawCallsMax_; }

 private:
  Driver& driver_;
  double frameStart_;
  std::vector<double> frameMs_;
  size_t drawCallsMax_ = 0;
};

}  // namespace lunora::playtest
