/*
 * Measures work by the CPU clock of the calling thread, so sleeping and other threads do not
 * count. FrameMeter hangs itself on the driver's afterFrame hook, which holds a pointer to the
 * meter until its destructor clears it.
 */
#include "playtest/bench/frame_meter.h"

#include <utility>

#include <algorithm>
#include <ctime>

namespace lunora::playtest {
namespace {

double ThreadMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

double CpuMs(const std::function<void()>& work) {
  const double start = ThreadMs();
  work();
  return ThreadMs() - start;
}

FrameMeter::FrameMeter(Driver& driver) : driver_(driver) {
  // The first picture of a scene loads what later ones only use.
  driver.GetEngine().Draw();
  frameStart_ = ThreadMs();
  driver.afterFrame = [this] {
    drawCallsMax_ = std::max(drawCallsMax_, driver_.GetEngine().Draw().batches.size());
    const double now = ThreadMs();
    // A sample runs from the end of one hook to the end of the next drawing, so it holds the
    // update and the draw.
    frameMs_.push_back(now - std::exchange(frameStart_, now));
  };
}

double FrameMeter::MsP99() const {
  std::vector<double> sorted = frameMs_;
  std::ranges::sort(sorted);
  // Of 300 samples this takes index 297, the third slowest; up to 100 samples give the slowest.
  // Without a sample, at() throws.
  return sorted.at(sorted.size() * 99 / 100);
}

}  // namespace lunora::playtest
