/*
 * Picks the resident size and its peak out of the text that Linux offers in /proc/self/status.
 */
#include "playtest/process_memory.h"

#include <fstream>
#include <sstream>
#include <string>

namespace lunora::playtest {

ProcessMemory MeasureMemory() {
  constexpr double kKiBPerMiB = 1024;
  ProcessMemory memory;
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    std::istringstream words(line);
    std::string key;
    double kib = 0;
    // Skips lines whose second word is no number, such as the one with the process's name.
    if (!(words >> key >> kib)) continue;
    if (key == "VmRSS:") memory.residentMiB = kib / kKiBPerMiB;
    if (key == "VmHWM:") memory.peakMiB = kib / kKiBPerMiB;
  }
  return memory;
}

}  // namespace lunora::playtest
