/*
 * Measures, levels, mixes and cuts interleaved stereo samples held in memory. SampleCount fixes
 * the length of both kinds of cut, and Peak gives the reference for levelling and for finding
 * where a clip starts.
 */
#include "bake/sounds/audio.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace lunora::bake {
namespace {

constexpr double kSilenceLevel = -90;
/// A clip starts where it first comes this near to its peak.
constexpr double kOnsetLevel = -30;
constexpr double kFadeInSeconds = 0.0005;
constexpr double kFadeOutShare = 0.4;

float Amplitude(double level) {
  // Turns decibels into a factor: 0 gives 1 and -20 gives 0.1.
  return static_cast<float>(std::pow(10, level / 20));
}

}  // namespace

std::size_t SampleCount(double seconds) {
  // Rounds before multiplying by the channels, so the count never splits a left and right pair.
  return static_cast<std::size_t>(std::lround(seconds * kSampleRate)) * kChannels;
}

float Peak(std::span<const float> audio) {
  float peak = 0;
  for (const float sample : audio) peak = std::max(peak, std::abs(sample));
  return peak;
}

void Normalise(Audio& audio, double level) {
  const float peak = Peak(audio);
  // This also keeps the division below from meeting a peak of zero.
  if (peak < Amplitude(kSilenceLevel)) throw std::runtime_error("it makes no sound");
  const float gain = Amplitude(level) / peak;
  for (float& sample : audio) sample *= gain;
}

void Mix(Audio& audio, std::span<const float> layer) {
  // May move the samples, so the layer must not be a view of the same audio.
  audio.resize(std::max(audio.size(), layer.size()));
  for (std::size_t i = 0; i < layer.size(); ++i) audio[i] += layer[i];
}

Audio CutClip(std::span<const float> audio, double seconds) {
  const float threshold = Peak(audio) * Amplitude(kOnsetLevel);
  const auto onset =
      std::ranges::find_if(audio, [&](float sample) { return std::abs(sample) >= threshold; });
  // Steps back to the left sample of the pair: an onset at sample 7 starts the clip at 6.
  Audio clip(onset - (onset - audio.begin()) % kChannels, audio.end());
  clip.resize(SampleCount(seconds));

  for (std::size_t i = 0; i < clip.size(); ++i) {
    const double time = static_cast<double>(i) / (kSampleRate * kChannels);
    const double in = std::min(1.0, time / kFadeInSeconds);
    // A clip of 1 second fades from 0.6 on. At 0.8 this is 0.5, which squared leaves a quarter.
    const double out = std::min(1.0, (seconds - time) / (seconds * kFadeOutShare));
    clip[i] *= static_cast<float>(in * out * out);
  }
  return clip;
}

Audio CutLoop(std::span<const float> audio, double seconds) {
  Audio loop(SampleCount(seconds));
  // The loop's length is even, so wrapped samples keep their channel. It must not be zero if there
  // is audio.
  for (std::size_t i = 0; i < audio.size(); ++i) loop[i % loop.size()] += audio[i];
  return loop;
}

}  // namespace lunora::bake
