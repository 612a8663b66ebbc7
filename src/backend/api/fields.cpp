/*
 * Checks the fields of a request's JSON as handlers read them. The typed readers go through Find,
 * which checks presence and type, then add their own limits; a failed check throws a BadRequest
 * that names the key.
 */
#include "backend/api/fields.h"

#include <fmt/format.h>

#include "backend/api/api_error.h"

namespace lunora::backend {
namespace {

void Require(bool holds, const char* key, std::string_view what) {
  if (!holds) throw ApiError(Status::BadRequest, fmt::format("{} must be {}", key, what));
}

}  // namespace

// Only a reference is kept, so the parsed JSON must outlive this view and those made from it.
Fields::Fields(const Json& object) : object_(object) {
  if (!object.is_object()) throw ApiError(Status::BadRequest, "Expected a JSON object");
}

int Fields::Int(const char* key, int min, int max) const {
  // Read at 64 bits first, so 3000000000 is refused as out of range and not wrapped by the cast.
  // Both bounds are inclusive.
  const std::int64_t value = Int64(key);
  Require(min <= value && value <= max, key, "in range");
  return static_cast<int>(value);
}

std::int64_t Fields::Int64(const char* key) const {
  const Json& value = Find(key, &Json::is_number_integer, "a whole number");
  // A number above the signed range reads as a negative one.
  Require(!value.is_number_unsigned() || value.get<std::int64_t>() >= 0, key, "in range");
  return value;
}

bool Fields::Flag(const char* key) const {
  return Find(key, &Json::is_boolean, "true or false");
}

// The limit counts bytes, not characters, and a text of exactly `maxBytes` passes.
std::string Fields::Text(const char* key, std::size_t maxBytes) const {
  std::string text = Find(key, &Json::is_string, "a text");
  Require(text.size() <= maxBytes, key, "shorter");
  return text;
}

std::string Fields::Id(const char* key) const {
  std::string id = Text(key);
  Require(!id.empty(), key, "given");
  return id;
}

Fields Fields::Object(const char* key) const {
  return Fields(Find(key, &Json::is_object, "an object"));
}

std::vector<Fields> Fields::Objects(const char* key, std::size_t most) const {
  const Json& list = Find(key, &Json::is_array, "a list");
  // Checked before any view is made, so an overlong list costs no allocation here.
  Require(list.size() <= most, key, "shorter");
  std::vector<Fields> objects;
  for (const Json& element : list) objects.emplace_back(element);
  return objects;
}

const Json& Fields::Find(const char* key, bool (Json::*hasType)() const, const char* type) const {
  const auto found = object_.find(key);
  // The end test comes first, so a missing key is never dereferenced; it gets the same message as
  // a wrong type.
  Require(found != object_.end() && ((*found).*hasType)(), key, type);
  return *found;
}

}  // namespace lunora::backend
