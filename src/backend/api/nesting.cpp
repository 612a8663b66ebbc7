/*
 * Walks the bytes with a running depth, tracking strings and escapes so that brackets in text
 * don't count: {"a":["[",{}]} gives 3.
 */
#include "backend/api/nesting.h"

#include <algorithm>

namespace lunora::backend {

int NestingDepth(std::string_view json) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  bool escaped = false;
  for (const char byte : json) {
    if (inString) {
      // The byte after a backslash is skipped, so \" doesn't end the string.
      if (escaped) {
        escaped = false;
      } else if (byte == '\\') {
        escaped = true;
      } else if (byte == '"') {
        inString = false;
      }
    } else if (byte == '"') {
      inString = true;
    } else if (byte == '[' || byte == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (byte == ']' || byte == '}') {
      --depth;
    }
  }
  return deepest;
}

}  // namespace lunora::backend
