#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lunora::playtest {

/// The number that all of `word` spells. Throws if it spells none.
double ToNumber(std::string_view word);
int ToInt(std::string_view word);

/// A subcommand's words. Each reader takes out what it reads, so that what is left is a mistake.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

  bool TakeFlag(std::string_view name);
  std::optional<std::string> TakeValue(std::string_view name);
  int TakeInt(std::string_view name, int fallback);
  /// The first word that is not an option; take the options first.
  std::optional<std::string> TakeOperand();

  /// Throws if a word is left.
  void ExpectNoMore() const;

 private:
  std::vector<std::string> words_;
};

}  // namespace lunora::playtest
