/*
 * Reads a statement from left to right, with `next_` at the first word not yet taken. The typed
 * readers build on Word, which picks the alternative for the round, and ToNumber, which checks the
 * number. Call Finish last, when all words and options have been asked for.
 */
#include "bake/furniture/arguments.h"

#include <algorithm>
#include <charconv>

namespace lunora::bake::furniture {

// Looks only at the first character: `-x` passes here and fails in ToNumber.
bool Arguments::HasNumber() const {
  return HasWord() && statement_.words[next_].find_first_of("-.0123456789") == 0;
}

std::string Arguments::Word() {
  if (!HasWord()) Fail("too few words");
  return Choose(statement_.words[next_++]);
}

float Arguments::Number() {
  return ToNumber(Word());
}

glm::vec2 Arguments::Pair() {
  const float x = Number();
  return {x, Number()};
}

glm::vec3 Arguments::Triple() {
  const glm::vec2 xy = Pair();
  return {xy, Number()};
}

// A number right after the pair is taken as the third coordinate, even if the caller meant it for
// something else.
glm::vec3 Arguments::Point() {
  const glm::vec2 xy = Pair();
  return {xy, HasNumber() ? Number() : 0};
}

// Compares the word as written, without choosing among alternatives.
bool Arguments::Flag(std::string_view name) {
  if (!HasWord() || statement_.words[next_] != name) return false;
  ++next_;
  return true;
}

std::optional<std::string> Arguments::Option(const std::string& name) {
  // Noted even when the option is absent, as Finish refuses options whose names are not in this
  // set.
  askedOptions_.insert(name);
  const auto found = statement_.options.find(name);
  if (found == statement_.options.end()) return std::nullopt;
  return Choose(found->second);
}

float Arguments::Option(const std::string& name, float fallback) {
  const auto word = Option(name);
  return word ? ToNumber(*word) : fallback;
}

void Arguments::Finish() const {
  if (HasWord()) Fail("one word too many: " + statement_.words[next_]);
  for (const auto& [name, value] : statement_.options) {
    if (!askedOptions_.contains(name)) Fail("no such option: " + name);
  }
}

void Arguments::Fail(const std::string& problem) const {
  throw ScriptError(statement_.place, statement_.command + ": " + problem);
}

// For `red|blue|green` in round 4, 4 % 3 skips one bar: `start` is 4, the next bar is at 8, and
// the result is `blue`. After the last bar `find` gives npos, and `substr` stops at the end of the
// text.
std::string Arguments::Choose(const std::string& alternatives) const {
  size_t start = 0;
  for (auto skip = round_ % (std::ranges::count(alternatives, '|') + 1); skip > 0; --skip) {
    start = alternatives.find('|', start) + 1;
  }
  return alternatives.substr(start, alternatives.find('|', start) - start);
}

float Arguments::ToNumber(const std::string& word) const {
  float number = 0;
  const char* last = word.data() + word.size();
  const auto [end, error] = std::from_chars(word.data(), last, number);
  // The whole word must be used up, so `12px` is refused.
  if (error != std::errc() || end != last) Fail("not a number: " + word);
  return number;
}

}  // namespace lunora::bake::furniture
