/*
 * Small helpers for screens: routines that call back later, launch marks kept in the preferences,
 * short texts, and pictures. The two picture functions build new `Texture` objects without
 * touching pixels, as a mask is only recorded and a PNG is kept as its encoded bytes.
 */
#include "foundation/util/quill_helper.h"

#include <fmt/format.h>

#include "engine/core/service.h"
#include "engine/device/storage.h"
#include "engine/resources/prefs.h"
#include "foundation/util/saturate.h"

namespace lunora::inline foundation::QuillHelper {
namespace {

std::string FirstLaunchKey(std::string_view name) {
  return fmt::format("{}_first_launch_pref_string", name);
}

int BigEndian(std::string_view bytes) {
  uint32_t value = 0;
  // The bytes are read as unsigned, so that those above 127 don't extend their sign over the
  // others. The bytes 0, 0, 2, 128 give 2 * 256 + 128 = 640.
  for (const unsigned char byte : bytes) value = value << 8 | byte;
  return Saturate<int>(value);
}

}  // namespace

Routine DoSomeThing(float seconds, Action callback) {
  co_await Seconds(seconds);
  if (callback) callback();
}

Routine DoSomeThingAfterFrame(int frames, Action callback) {
  // With zero frames or fewer there is no wait before the callback.
  for (int i = 0; i < frames; ++i) co_await NextFrame();
  if (callback) callback();
}

bool IsFirstLaunch(std::string_view name) {
  // A mark that was never stored reads as 1, which counts as a first launch.
  return Prefs::GetInt(FirstLaunchKey(name), 1) == 1;
}

void SetIsFirstLaunchDone(std::string_view name) {
  Prefs::SetInt(FirstLaunchKey(name), 0);
}

std::string ConvertSecondToTime(int seconds, bool exactly) {
  const int h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
  if (h == 0) return m == 0 ? fmt::format("{:02}s", s) : fmt::format("{:02}m {:02}s", m, s);
  // `exactly` matters only from an hour up: 300 seconds give "05m 00s" either way, but 7200 give
  // "2h" instead of "2h 00m 00s".
  if (exactly && s == 0) return m == 0 ? fmt::format("{}h", h) : fmt::format("{}h {:02}m", h, m);
  return fmt::format("{}h {:02}m {:02}s", h, m, s);
}

std::string ConvertLargeNumber(int64_t n) {
  constexpr int64_t kThousand = 1000, kMillion = 1'000'000;
  if (n > kMillion) return fmt::format("{}M", n / kMillion);
  return n > kThousand && n < kMillion ? fmt::format("{}K", n / kThousand) : "";
}

std::string GetShortAddressFormat(std::string_view text) {
  // Text shorter than five characters appears whole on both sides: "abc" gives "abc.....abc".
  const size_t kept = std::min<size_t>(text.size(), 5);
  return fmt::format("{}.....{}", text.substr(0, kept), text.substr(text.size() - kept));
}

std::string ConvertWeiToNumber(std::string_view wei) {
  constexpr size_t kDecimals = 18;
  // The `std::min` keeps the length from wrapping below zero. Text of 18 digits or fewer gives an
  // empty string.
  return std::string(wei.substr(0, wei.size() - std::min(wei.size(), kDecimals)));
}

int GetTimeStamp(Helper::DateTime time, bool atMidnight) {
  // Midnight is in UTC, as `DateTime` counts system time.
  if (atMidnight) time = std::chrono::floor<std::chrono::days>(time);
  return Saturate<int>(Helper::DateTimeToUnixSeconds(time));
}

std::shared_ptr<const Texture> TextureCircleMask(const Texture& source, Vec2 centre, float radius) {
  auto copy = std::make_shared<Texture>(source);
  copy->masks.push_back({centre, radius});
  return copy;
}

std::shared_ptr<const Texture> LoadPNG(const std::filesystem::path& file) {
  constexpr size_t kWidthAt = 16, kHeightAt = 20, kFieldSize = 4;
  const std::string png = Service<Storage>().Read(file).value_or("");
  // A PNG opens with an 8-byte signature, then the length and type of its header chunk, 4 bytes
  // each, which puts the width at 16 and the height at 20. The size check keeps both reads inside
  // the data; a file that can't be read counts as empty and gives null.
  if (!png.starts_with("\x89PNG") || png.size() < kHeightAt + kFieldSize) return nullptr;
  const glm::ivec2 size{BigEndian(png.substr(kWidthAt, kFieldSize)),
                        BigEndian(png.substr(kHeightAt, kFieldSize))};
  auto texture = std::make_shared<Texture>();
  texture->size = size;
  texture->png = png;
  return texture;
}

}  // namespace lunora::inline foundation::QuillHelper
