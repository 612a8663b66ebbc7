#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace lunora::bake {

inline constexpr int kSampleRate = 44100;
inline constexpr int kChannels = 2;

/// Samples from -1 to 1, left and right in turn.
using Audio = std::vector<float>;

/// The number of samples that last `seconds`.
std::size_t SampleCount(double seconds);

float Peak(std::span<const float> audio);

/// Scales `audio` so that it peaks at `level` dBFS. Throws if it is silent.
void Normalise(Audio& audio, double level);

/// Adds `layer` to `audio`, which grows if it is the shorter.
void Mix(Audio& audio, std::span<const float> layer);

/// The `seconds` of `audio` from its first sound on, faded out to nothing.
Audio CutClip(std::span<const float> audio, double seconds);

/// The first `seconds` of `audio`, with what rings on after them laid over their start, as it
/// would sound if the band played the piece again.
Audio CutLoop(std::span<const float> audio, double seconds);

}  // namespace lunora::bake
