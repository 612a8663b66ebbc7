/*
 * Splits script text into a tree of statements. Block and OneStatement call each other for nested
 * braces, and all methods consume the same view from its front. Only Block steps over line breaks
 * and counts them; the other methods stop in front of one, which keeps the line numbers in
 * messages right.
 */
#include "bake/furniture/script.h"

#include <fmt/format.h>

#include <algorithm>

namespace lunora::bake::furniture {
namespace {

/// Reads statements by recursive descent, counting lines as it goes.
class Parser {
 public:
  Parser(std::string_view text, std::string fileName)
      : rest_(text), fileName_(std::move(fileName)) {}

  std::vector<Statement> File() {
    auto statements = Block();
    // Block also stops at a closing brace, which at the top level has no partner.
    if (!rest_.empty()) throw ScriptError(Place(), "a } closes nothing");
    return statements;
  }

 private:
  std::vector<Statement> Block() {
    std::vector<Statement> statements;
    for (SkipBlanks(); !rest_.empty() && !rest_.starts_with('}'); SkipBlanks()) {
      if (Skip('\n')) {
        ++line_;
      } else if (!Skip(';')) {
        statements.push_back(OneStatement());
      }
    }
    return statements;
  }

  Statement OneStatement() {
    Statement statement{.command = TakeUntil(kWordEnds), .place = Place()};
    if (statement.command.empty()) throw ScriptError(Place(), "a command is missing");
    // The opening brace must stand on the command's line, since a line break ends the statement.
    for (SkipBlanks(); !rest_.empty() && rest_.find_first_of("\n;{}") != 0; SkipBlanks()) {
      ReadWord(statement);
    }
    if (Skip('{')) {
      statement.children = Block();
      // Names the line where the block was opened, not the end of the text.
      if (!Skip('}')) throw ScriptError(statement.place, "a { is never closed");
    }
    return statement;
  }

  void ReadWord(Statement& statement) {
    if (Skip('"')) {
      // Quoted text may hold blanks, semicolons, braces and equals signs, but no line break.
      statement.words.push_back(TakeUntil("\"\n"));
      if (!Skip('"')) throw ScriptError(Place(), "a quote is never closed");
      return;
    }
    const std::string word = TakeUntil(kWordEnds);
    // The first equals sign splits the word: "a=b=c" sets a to "b=c".
    if (const size_t equals = word.find('='); equals != std::string::npos) {
      statement.options[word.substr(0, equals)] = word.substr(equals + 1);
    } else {
      statement.words.push_back(word);
    }
  }

  void SkipBlanks() {
    // If only blanks are left, the search gives npos, which min cuts down to the remaining length.
    rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\r"), rest_.size()));
    // Seen only where a word could begin, so "a//b" stays one word.
    if (rest_.starts_with("//")) TakeUntil("\n");
  }

  bool Skip(char expected) {
    if (!rest_.starts_with(expected)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  std::string TakeUntil(std::string_view ends) {
    std::string taken(rest_.substr(0, rest_.find_first_of(ends)));
    rest_.remove_prefix(taken.size());
    return taken;
  }

  std::string Place() const { return fmt::format("{}:{}", fileName_, line_); }

  static constexpr std::string_view kWordEnds = " \t\r\n;{}\"";

  // Refers to the caller's text, which must outlive the parser.
  std::string_view rest_;
  std::string fileName_;
  int line_ = 1;
};

}  // namespace

std::vector<Statement> ParseScript(std::string_view text, const std::string& fileName) {
  return Parser(text, fileName).File();
}

}  // namespace lunora::bake::furniture
