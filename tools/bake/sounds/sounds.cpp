/*
 * Bakes scores to Ogg in parallel, one job per file. The cache key holds the score's text, so an
 * edited score is made anew. Making one runs parsing, recording and encoding in turn.
 */
#include "bake/sounds/sounds.h"

#include "bake/core/cache.h"
#include "bake/core/files.h"
#include "bake/core/jobs.h"
#include "bake/sounds/score.h"
#include "bake/sounds/studio.h"

namespace lunora::bake {
namespace {

namespace fs = std::filesystem;

constexpr double kClipPeak = -3;
constexpr double kMusicPeak = kClipPeak - 8;
/// SoX clips at full scale, so what it is given keeps this far below.
constexpr double kWorkingPeak = -12;

/// Everything is played in the same small, soft room, which makes the sounds belong together.
Audio AddRoom(const Audio& audio) {
  // The two seconds of silence padded to the end give the reverb time to die away.
  return Process(audio,
                 {"pad", "0", "2", "highpass", "35", "reverb", "45", "70", "70", "90", "12", "-4"});
}

Audio Record(const Score& score, const fs::path& soundFont) {
  Audio audio = Perform(score.abc, soundFont);
  // With the instruments' peak at 0 dB, a noise level of -6 puts its peak 6 dB below theirs.
  Normalise(audio, 0);
  for (const Score::Noise& noise : score.noises) {
    Audio layer = Synthesise(noise.effects);
    Normalise(layer, noise.level);
    Mix(audio, layer);
  }
  Normalise(audio, kWorkingPeak);
  audio = AddRoom(audio);
  audio = score.loops ? CutLoop(audio, score.seconds) : CutClip(audio, score.seconds);
  // The room and the cut can both shift the peak, so it is set once more: -3 dB for a clip, -11 dB
  // for a loop.
  Normalise(audio, score.loops ? kMusicPeak : kClipPeak);
  return audio;
}

}  // namespace

std::vector<FileSource> BakeSounds(const fs::path& folder, const fs::path& soundFont,
                                   const Cache& cache) {
  const std::vector<fs::path> scores = ListFiles(folder);
  std::vector<FileSource> sounds(scores.size());
  RunInParallel(scores.size(), [&](std::size_t i) {
    const fs::path file = folder / scores[i];
    const std::string abc = ReadFile(file);
    const auto make = [&] { return EncodeOgg(Record(ParseScore(abc), soundFont)); };
    sounds[i] = {("Sounds" / scores[i]).replace_extension(".ogg"),
                 cache.Get("sound " + soundFont.filename().string() + '\n' + abc,
                           [&] { return Blaming(file, make); })};
  });
  return sounds;
}

}  // namespace lunora::bake
