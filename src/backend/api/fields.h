#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "backend/support/files.h"

namespace lunora::backend {

inline constexpr int kMaxInt = std::numeric_limits<int>::max();
/// The longest text that a game sends, unless a field says less.
inline constexpr std::size_t kMaxTextBytes = 256;

/// A view of a JSON object that a game sent. Reading a field that is missing, of another type or
/// out of range refuses the request.
class Fields {
 public:
  explicit Fields(const Json& object);

  int Int(const char* key, int min = std::numeric_limits<int>::min(), int max = kMaxInt) const;
  std::int64_t Int64(const char* key) const;
  bool Flag(const char* key) const;
  std::string Text(const char* key, std::size_t maxBytes = kMaxTextBytes) const;
  /// A text that is not empty.
  std::string Id(const char* key) const;
  Fields Object(const char* key) const;
  /// Refuses a list of more than `most`.
  std::vector<Fields> Objects(const char* key,
                              std::size_t most = std::numeric_limits<std::size_t>::max()) const;

 private:
  const Json& Find(const char* key, bool (Json::*hasType)() const, const char* type) const;

  const Json& object_;
};

}  // namespace lunora::backend
