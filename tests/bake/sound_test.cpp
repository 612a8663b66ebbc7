#include <algorithm>
#include <cmath>
#include <numeric>

#include "bake/bake_fixture.h"
#include "bake/sounds/studio.h"

namespace lunora::bake {
namespace {

using Samples = std::span<const float>;
using SoundBake = BakeFixture;

double Decibels(double amplitude) {
  return 20 * std::log10(amplitude);
}

double Loudness(Samples audio) {
  const double energy = std::inner_product(audio.begin(), audio.end(), audio.begin(), 0.0);
  return Decibels(std::sqrt(energy / audio.size()));
}

void ExpectGoodClip(Samples clip) {
  EXPECT_NEAR(Decibels(Peak(clip)), -3, 1);
  EXPECT_GT(Decibels(Peak(clip.first(SampleCount(0.03)))), -30) << "it starts late";
  EXPECT_LT(Decibels(Peak(clip.last(SampleCount(0.001)))), -55) << "it ends with a click";
}

void ExpectGoodTune(Samples tune) {
  ASSERT_GE(tune.size(), SampleCount(45));
  EXPECT_NEAR(Decibels(Peak(tune)), -11, 1);
  for (int channel = 0; channel < kChannels; ++channel) {
    EXPECT_NEAR(tune.last(kChannels)[channel], tune[channel], 0.01) << "it clicks as it repeats";
  }
  EXPECT_GT(Loudness(tune.last(SampleCount(0.5))), Loudness(tune) - 12) << "it ends in a gap";
}

TEST(GameSounds, AreLevelledAndCleanAtBothEnds) {
  const auto folder = std::filesystem::path(LUNORA_RESOURCES) / "Sounds";
  const auto files = ListFiles(folder);
  ASSERT_THAT(files, testing::IsSupersetOf({"Music_Main.ogg", "Music_Game.ogg", "normal.ogg"}));
  for (const auto& file : files) {
    SCOPED_TRACE(file);
    const auto expectGood = file.string().starts_with("Music_") ? ExpectGoodTune : ExpectGoodClip;
    expectGood(DecodeOgg(folder / file));
  }
}

TEST(Loop, RingsOnIntoItsOwnStart) {
  const double twoFrames = 2.0 / kSampleRate;
  EXPECT_EQ(CutLoop(Audio{1, 2, 3, 4, 10, 20}, twoFrames), (Audio{11, 22, 3, 4}));
}

TEST_F(SoundBake, NamesAFaultyScoreAndItsFault) {
  const std::pair<std::string, std::string> faults[] = {
      {"X:1\nK:C\nc\n", "expected '%clip"},
      {"X:1\n%clip 1\n%noise 0 synth pinknoise\nK:C\nc\n", "expected '%noise"},
      {"X:1\nT:Limping\n%loop 6\nM:4/4\nL:1/4\nK:C\ncdef|cde|cdef|\n", "Warning in line-char 7"},
  };
  for (const auto& [score, message] : faults) {
    Put("sounds/bad.abc", score);
    ExpectRefusal("sounds/bad.abc: " + message);
  }
}

}  // namespace
}  // namespace lunora::bake
