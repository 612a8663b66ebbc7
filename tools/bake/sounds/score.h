#pragma once

#include <string>
#include <vector>

namespace lunora::bake {

/// A sound's source: ABC notation, and what the bake's own comment lines in it ask for. See
/// docs/assets.md.
struct Score {
  /// Shaped noise to mix with the instruments.
  struct Noise {
    /// Its peak in dB, against the instruments' peak.
    double level = 0;
    /// The SoX effects that make it.
    std::vector<std::string> effects;
  };

  std::string abc;
  double seconds = 0;
  bool loops = false;
  std::vector<Noise> noises;
};

/// Throws if one of the bake's lines is faulty or the length is missing.
Score ParseScore(const std::string& abc);

}  // namespace lunora::bake
