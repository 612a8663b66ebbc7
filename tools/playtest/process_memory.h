#pragma once

namespace lunora::playtest {

struct ProcessMemory {
  double residentMiB = 0;
  double peakMiB = 0;
};

/// What this process holds in memory now, and the most it has held; zeros where the system does not
/// say.
ProcessMemory MeasureMemory();

}  // namespace lunora::playtest
