#include "foundation/util/json_read.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "foundation/util/saturate.h"

namespace lunora::inline foundation::JsonRead {
namespace {

constexpr int kMaxDepth = 32;

const Json& Expect(bool matches, std::string_view kind, const Json& value) {
  if (!matches)
    throw std::runtime_error(fmt::format("expected {}, found {}", kind, value.type_name()));
  return value;
}

double ToDouble(const Json& number) {
  return Expect(number.is_number(), "a number", number).get<double>();
}

}  // namespace

Json Parse(std::string_view text) {
  return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
    // Throwing here ends the parse at once. Returning true keeps the value; false would drop it.
    if (depth > kMaxDepth) throw std::runtime_error("the JSON is nested too deeply");
    return true;
  });
}

int ToInt(const Json& number) {
  return Saturate<int>(ToDouble(number));
}

int64_t ToInt64(const Json& number) {
  // These are instants, which must leave room to be added and subtracted.
  constexpr double kLimit = 1LL << 61;
  // The double only decides whether the number is in range. 9007199254740993 would come out of it
  // as 9007199254740992, so integers are read again exactly.
  const double rough = ToDouble(number);
  // A double cannot hold every 64-bit number.
  if (number.is_number_integer() && std::abs(rough) < kLimit) return number.get<int64_t>();
  return static_cast<int64_t>(std::clamp(rough, -kLimit, kLimit));
}

float ToFloat(const Json& number) {
  constexpr double kLimit = std::numeric_limits<float>::max();
  // Clamped first, because casting a double beyond a float's range is undefined.
  return static_cast<float>(std::clamp(ToDouble(number), -kLimit, kLimit));
}

const Json& Array(const Json& value) {
  return Expect(value.is_array(), "an array", value);
}

const Json& Object(const Json& value) {
  return Expect(value.is_object(), "an object", value);
}

const Json* Find(const Json& object, const char* key) {
  const auto found = Object(object).find(key);
  // The pointer leads into `object`, so it must not outlive it. An `object` of another kind throws
  // rather than counting as lacking the key.
  return found == object.end() || found->is_null() ? nullptr : &*found;
}

}  // namespace lunora::inline foundation::JsonRead
