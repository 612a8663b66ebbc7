#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Reading JSON that came from outside the game. Whatever is not as expected throws a
/// `std::exception` whose message says what was wrong.
namespace lunora::inline foundation::JsonRead {

using Json = nlohmann::json;

/// The document in `text`. One nested deeply enough to endanger the stack is refused.
Json Parse(std::string_view text);

/// A number with its fraction dropped, held within the range of the result.
int ToInt(const Json& number);
/// The same, held within a quarter of that range.
int64_t ToInt64(const Json& number);

/// A number held within the range of a float.
float ToFloat(const Json& number);

/// `value` itself, once it is known to be an array, or an object.
const Json& Array(const Json& value);
const Json& Object(const Json& value);

/// `value` as a number, an enumeration, a bool or a string.
template <class T>
T As(const Json& value) {
  if constexpr (std::is_enum_v<T> || std::is_same_v<T, int>) {
    return static_cast<T>(ToInt(value));
  } else if constexpr (std::is_same_v<T, int64_t>) {
    return ToInt64(value);
  } else if constexpr (std::is_same_v<T, float>) {
    return ToFloat(value);
  } else {
    return value.get<T>();
  }
}

/// The value under `key`, which must be there.
template <class T>
T Get(const Json& object, const char* key) {
  return As<T>(object.at(key));
}

/// The value under `key`, or null when it is absent or null.
const Json* Find(const Json& object, const char* key);

/// The value under `key`, or `fallback` when it is absent or null.
template <class T>
T GetOr(const Json& object, const char* key, T fallback = {}) {
  const Json* value = Find(object, key);
  return value ? As<T>(*value) : fallback;
}

/// What `read` makes of each element of `array`.
template <class Read>
auto List(const Json& array, Read read) {
  std::vector<std::invoke_result_t<Read, const Json&>> list;
  for (const Json& element : Array(array)) list.push_back(read(element));
  return list;
}

/// The same for the array under `key`; empty when it is absent or null.
template <class Read>
auto ListOrEmpty(const Json& object, const char* key, Read read) {
  const Json* array = Find(object, key);
  return array ? List(*array, read) : decltype(List(object, read)){};
}

}  // namespace lunora::inline foundation::JsonRead
