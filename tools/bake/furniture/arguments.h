#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <set>
#include <string>

#include "bake/furniture/script.h"

namespace lunora::bake::furniture {

/// Hands out a statement's words in order and its options by name, and refuses what nobody asked
/// for, so that a slip in a script is an error rather than a missing detail. Of a word with
/// alternatives, such as `red|blue`, it gives the one for `round`, starting over at the end.
class Arguments {
 public:
  explicit Arguments(const Statement& statement, int round = 0)
      : statement_(statement), round_(round) {}

  bool HasWord() const { return next_ < statement_.words.size(); }
  bool HasNumber() const;

  std::string Word();
  float Number();
  glm::vec2 Pair();
  glm::vec3 Triple();
  /// Two numbers or three: on a plane the third is seldom wanted.
  glm::vec3 Point();
  /// Takes the next word if it is `name`.
  bool Flag(std::string_view name);

  std::optional<std::string> Option(const std::string& name);
  float Option(const std::string& name, float fallback);

  /// Throws if a word or an option is left over.
  void Finish() const;
  [[noreturn]] void Fail(const std::string& problem) const;

 private:
  std::string Choose(const std::string& alternatives) const;
  float ToNumber(const std::string& word) const;

  const Statement& statement_;
  int round_;
  size_t next_ = 0;
  std::set<std::string> askedOptions_;
};

}  // namespace lunora::bake::furniture
