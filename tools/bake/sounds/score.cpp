/*
 * Reads the bake's own lines out of an ABC text, passes over the rest and keeps the whole text in
 * the result.
 */
#include "bake/sounds/score.h"

#include <iterator>
#include <sstream>
#include <stdexcept>

namespace lunora::bake {

Score ParseScore(const std::string& abc) {
  Score score{.abc = abc};
  std::istringstream lines(abc);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string keyword;
    words >> keyword;
    if (keyword == "%clip" || keyword == "%loop") {
      score.loops = keyword == "%loop";
      words >> score.seconds;
    } else if (keyword == "%noise") {
      Score::Noise& noise = score.noises.emplace_back();
      // A level that cannot be read fails the stream, so the effects stay empty and the check
      // below throws.
      words >> noise.level;
      noise.effects.assign(std::istream_iterator<std::string>(words), {});
      // Without a length of its own, SoX would fill the disk.
      if (noise.effects.size() < 2 || noise.effects[0] != "synth" ||
          std::atof(noise.effects[1].c_str()) <= 0) {
        throw std::runtime_error("expected '%noise LEVEL synth SECONDS ...' in: " + line);
      }
    }
  }
  // The length starts at 0, so a text without a length line ends here.
  if (score.seconds <= 0) throw std::runtime_error("expected '%clip SECONDS' or '%loop SECONDS'");
  return score;
}

}  // namespace lunora::bake
