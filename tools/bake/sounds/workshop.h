#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lunora::bake {

/// A temporary folder in which other programs are run, removed with all that they leave in it.
class Workshop {
 public:
  Workshop();
  ~Workshop();
  Workshop(const Workshop&) = delete;
  Workshop& operator=(const Workshop&) = delete;

  std::filesystem::path operator/(const char* file) const { return folder_ / file; }

  /// Runs a program, without a shell, and gives what it printed. Throws that if it fails.
  std::string Run(std::vector<std::string> command) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace lunora::bake
