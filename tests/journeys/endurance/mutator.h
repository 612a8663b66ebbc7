#pragma once

#include <nlohmann/json_fwd.hpp>
#include <random>
#include <string>

namespace lunora::playtest {

/// Spoils texts at random. JSON mostly stays well-formed, so that the damage gets past the parser
/// to the code that believes what it reads.
class Mutator {
 public:
  explicit Mutator(unsigned seed) : random_(seed) {}

  /// `text` with one to three faults.
  std::string Mutate(std::string text);

  /// A number from 0 up to `end`, which it is never.
  std::size_t Below(std::size_t end) { return random_() % end; }

 private:
  void SpoilBytes(std::string& text);
  void SpoilValue(nlohmann::json& document);

  std::mt19937 random_;
};

}  // namespace lunora::playtest
