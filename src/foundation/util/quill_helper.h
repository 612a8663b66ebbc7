#pragma once

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/render/texture.h"
#include "engine/scene/routine.h"
#include "foundation/util/helper.h"
#include "foundation/util/utils.h"

/// Delayed calls, first-launch marks, and short forms of numbers and names.
namespace lunora::inline foundation::QuillHelper {

/// Routines for the caller to start on a component of its own.
Routine DoSomeThing(float seconds, Action callback);
Routine DoSomeThingAfterFrame(int frames, Action callback);

/// True until `SetIsFirstLaunchDone` has been called with the same name, in any run.
bool IsFirstLaunch(std::string_view name);
void SetIsFirstLaunchDone(std::string_view name);

/// "05s", "04m 05s", "1h 04m 05s". `exactly` drops the zeros at the end of the last: "1h 04m",
/// "1h".
std::string ConvertSecondToTime(int seconds, bool exactly);

/// "12K" or "3M"; empty for a number that needs no short form.
std::string ConvertLargeNumber(int64_t n);

/// The first and the last five characters, with dots between.
std::string GetShortAddressFormat(std::string_view text);

/// `wei` without its last 18 digits.
std::string ConvertWeiToNumber(std::string_view wei);

/// The Unix seconds of `time`, or of the midnight before it.
int GetTimeStamp(Helper::DateTime time, bool atMidnight = false);

/// A copy of the picture `source` that is transparent outside a circle, given in its pixels.
std::shared_ptr<const Texture> TextureCircleMask(const Texture& source, Vec2 centre, float radius);
/// The picture in a PNG file; null if it is not one.
std::shared_ptr<const Texture> LoadPNG(const std::filesystem::path& file);

inline std::istringstream GenerateStreamFromString(std::string text) {
  return std::istringstream(std::move(text));
}

inline constexpr auto UpperCaseFirstCharacter = Utils::FirstLetterToUpper;
inline constexpr auto ConvertByteToBase64 = Utils::Base64Encode;
inline constexpr auto ConvertBase64ToByte = Utils::Base64Decode;

}  // namespace lunora::inline foundation::QuillHelper
