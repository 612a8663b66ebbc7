#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/sounds/audio.h"

namespace lunora::bake {

/// Plays ABC notation on the instruments of `soundFont`, through abc2midi and FluidSynth. Throws
/// on anything that abc2midi doubts, such as a bar of the wrong length.
Audio Perform(const std::string& abc, const std::filesystem::path& soundFont);

/// What the SoX `effects` make from nothing. The same effects always give the same noise.
Audio Synthesise(const std::vector<std::string>& effects);

/// `audio` after the SoX `effects`.
Audio Process(const Audio& audio, const std::vector<std::string>& effects);

std::string EncodeOgg(const Audio& audio);
Audio DecodeOgg(const std::filesystem::path& file);

}  // namespace lunora::bake
