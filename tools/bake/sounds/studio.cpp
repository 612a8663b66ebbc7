/*
 * Runs abc2midi, FluidSynth and SoX as separate programs and trades sound with them through files,
 * mostly of bare 32-bit floats. Each public function has a Workshop of its own, so parallel calls
 * share no files. It reads the result into memory before the folder is removed on return.
 */
#include "bake/sounds/studio.h"

#include <algorithm>
#include <stdexcept>

#include "bake/core/files.h"
#include "bake/sounds/workshop.h"

namespace lunora::bake {
namespace {

using Words = std::vector<std::string>;

// SoX takes the sample format from the ending, so the .f32 matters.
constexpr const char* kInput = "in.f32";
constexpr const char* kOutput = "out.f32";

Audio ReadAudio(const std::filesystem::path& file) {
  const std::string bytes = ReadFile(file);
  // Bytes that do not fill a float are dropped: 10 bytes give 2 values.
  Audio audio(bytes.size() / sizeof(float));
  std::copy_n(bytes.data(), audio.size() * sizeof(float), reinterpret_cast<char*>(audio.data()));
  return audio;
}

void WriteAudio(const std::filesystem::path& file, const Audio& audio) {
  WriteFile(file, {reinterpret_cast<const char*>(audio.data()), audio.size() * sizeof(float)});
}

void RunSox(const Workshop& shop, const std::string& input, const char* output,
            const Words& effects = {}) {
  // Bare floats carry no header, so the rate and channels are given ahead of the input. The -R
  // below makes SoX's random numbers, and so its noise, repeatable.
  const std::string rate = "--rate=" + std::to_string(kSampleRate);
  const std::string channels = "--channels=" + std::to_string(kChannels);
  Words command = {"sox", "-R", rate, channels, input, "--compression=6", output};
  command.insert(command.end(), effects.begin(), effects.end());
  shop.Run(std::move(command));
}

}  // namespace

Audio Perform(const std::string& abc, const std::filesystem::path& soundFont) {
  const Workshop shop;
  WriteFile(shop / "score.abc", abc);
  const std::string remarks = shop.Run({"abc2midi", "score.abc", "-o", "score.mid"});
  for (const char* doubt : {"Error", "Warning"}) {
    // Errors are looked for first, so one is reported even when a warning stands before it.
    const std::size_t start = remarks.find(doubt);
    if (start != std::string::npos) throw std::runtime_error(remarks.substr(start));
  }
  // The empty settings file keeps the user's own out of the result.
  shop.Run({"fluidsynth", "--no-shell", "--no-midi-in", "--load-config=/dev/null", "--reverb=0",
            "--chorus=0", "-o", "synth.dynamic-sample-loading=1", "--audio-file-type=raw",
            "--audio-file-format=float", "--sample-rate=" + std::to_string(kSampleRate),
            "--fast-render", kOutput, std::filesystem::absolute(soundFont), "score.mid"});
  return ReadAudio(shop / kOutput);
}

Audio Synthesise(const Words& effects) {
  const Workshop shop;
  RunSox(shop, "--null", kOutput, effects);
  return ReadAudio(shop / kOutput);
}

Audio Process(const Audio& audio, const Words& effects) {
  const Workshop shop;
  WriteAudio(shop / kInput, audio);
  RunSox(shop, kInput, kOutput, effects);
  return ReadAudio(shop / kOutput);
}

std::string EncodeOgg(const Audio& audio) {
  const Workshop shop;
  WriteAudio(shop / kInput, audio);
  RunSox(shop, kInput, "out.ogg");
  return ReadFile(shop / "out.ogg");
}

Audio DecodeOgg(const std::filesystem::path& file) {
  const Workshop shop;
  // The program runs inside the shop's folder, where a relative path would miss the file. The
  // result keeps the file's own rate and channels.
  shop.Run({"sox", std::filesystem::absolute(file), kOutput});
  return ReadAudio(shop / kOutput);
}

}  // namespace lunora::bake
