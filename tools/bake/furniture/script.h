#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lunora::bake::furniture {

/// One line of a furniture script: `command word "quoted word" option=value { children }`.
struct Statement {
  std::string command;
  std::vector<std::string> words;
  std::map<std::string, std::string> options;
  std::vector<Statement> children;
  /// File and line, for messages.
  std::string place;
};

/// A mistake in a script, with the place where it was made.
class ScriptError : public std::runtime_error {
 public:
  ScriptError(const std::string& place, const std::string& problem)
      : std::runtime_error(place + ": " + problem) {}
};

/// Splits the text of the file `fileName` into statements, without judging their commands.
std::vector<Statement> ParseScript(std::string_view text, const std::string& fileName);

}  // namespace lunora::bake::furniture
