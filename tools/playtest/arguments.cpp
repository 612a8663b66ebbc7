/*
 * Reads a command line by taking words out of one shared list, and turns words into numbers
 * strictly. Flags and valued options are found at any position, but an operand only at the front,
 * so options have to be taken before operands and ExpectNoMore called last.
 */
#include "playtest/arguments.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace lunora::playtest {
namespace {

template <class T>
T Parse(std::string_view word) {
  T number{};
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  // from_chars stops at the first character that does not fit, so "12x" is caught by the end
  // check. It also reads "inf" and "nan" as doubles, which the last check refuses. A number too
  // large for T comes back as an error.
  if (error != std::errc() || end != word.end() || !std::isfinite(number)) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a number", word));
  }
  return number;
}

}  // namespace

double ToNumber(std::string_view word) {
  return Parse<double>(word);
}

int ToInt(std::string_view word) {
  return Parse<int>(word);
}

bool Arguments::TakeFlag(std::string_view name) {
  // Removes every repeat of the flag, so giving it twice is no mistake.
  return std::erase(words_, name) > 0;
}

// Takes the first occurrence only; a second one stays in the list for ExpectNoMore to report. The
// next word is the value whatever it looks like, even with leading dashes.
std::optional<std::string> Arguments::TakeValue(std::string_view name) {
  const auto option = std::ranges::find(words_, name);
  if (option == words_.end()) return std::nullopt;
  if (option + 1 == words_.end())
    throw std::invalid_argument(fmt::format("{} needs a value", name));
  // Copied out first, as the erase invalidates `option`.
  std::string value = option[1];
  words_.erase(option, option + 2);
  return value;
}

int Arguments::TakeInt(std::string_view name, int fallback) {
  const auto value = TakeValue(name);
  return value ? ToInt(*value) : fallback;
}

std::optional<std::string> Arguments::TakeOperand() {
  if (words_.empty() || words_.front().starts_with("--")) return std::nullopt;
  std::string operand = words_.front();
  words_.erase(words_.begin());
  return operand;
}

void Arguments::ExpectNoMore() const {
  if (!words_.empty())
    throw std::invalid_argument(fmt::format("unexpected \"{}\"", words_.front()));
}

}  // namespace lunora::playtest
