#include "journeys/endurance/mutator.h"

#include <array>
#include <nlohmann/json.hpp>

namespace lunora::playtest {
namespace {

using nlohmann::json;

constexpr char kDigits[] = "0123456789";
constexpr std::array kNumbers{"0",
                              "1",
                              "-1",
                              "2",
                              "7",
                              "99",
                              "70000",
                              "2147483647",
                              "-2147483648",
                              "0.5",
                              "1e300",
                              "-1e300",
                              "9223372036854775807",
                              "-9223372036854775808"};
constexpr std::array kValues{"null",   "true",  "[]",         "{}",
                             "[null]", R"("")", R"("../..")", R"("<size=400>%s{}\u0000'")"};

/// Lists `node` and all below it. The members of a long list weigh less, or they would take all the
/// damage.
void ListValues(json& node, double weight, std::vector<json*>& values,
                std::vector<double>& weights) {
  values.push_back(&node);
  weights.push_back(weight);
  if (!node.is_structured()) return;
  if (node.is_array()) weight /= std::sqrt(node.size());
  for (json& child : node) ListValues(child, weight, values, weights);
}

}  // namespace

std::string Mutator::Mutate(std::string text) {
  for (std::size_t faults = 1 + Below(3); faults > 0; --faults) {
    json document = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (document.is_structured() && Below(12) > 0) {
      SpoilValue(document);
      text = document.dump(-1, ' ', false, json::error_handler_t::replace);
    } else {
      SpoilBytes(text);
    }
  }
  return text;
}

void Mutator::SpoilBytes(std::string& text) {
  const std::size_t at = Below(text.size() + 1);
  const std::size_t length = 1 + Below(12);
  const std::size_t digit = std::min(text.find_first_of(kDigits, at), text.size());
  switch (Below(8)) {
    case 0:
      return text.resize(at);
    case 1:
      text.erase(at, length);
      return;
    case 2:
      text.replace(at, 1, 1, static_cast<char>(random_()));
      return;
    case 3:
      text.insert(at, text.substr(Below(text.size() + 1), length));
      return;
    case 4:
    case 5:
      text.replace(digit, 1, 1, kDigits[Below(10)]);
      return;
    default:
      text.replace(digit, text.find_first_not_of(kDigits, digit) - digit,
                   kNumbers[Below(kNumbers.size())]);
  }
}

void Mutator::SpoilValue(json& document) {
  std::vector<json*> values;
  std::vector<double> weights;
  ListValues(document, 1, values, weights);
  json& value = *values[std::discrete_distribution(weights.begin(), weights.end())(random_)];

  if (Below(3) == 0) {
    // A wrong number is rarely refused, so many can be tried at once.
    for (json* each : values) {
      if (each->is_number() && Below(6) == 0) *each = json::parse(kNumbers[Below(kNumbers.size())]);
    }
  } else if (Below(8) == 0) {
    value = json::parse(kValues[Below(kValues.size())]);
  } else if (value.is_string()) {
    value = Mutate(value);
  } else if (value.is_boolean()) {
    value = !value;
  } else if (!value.is_structured() || value.empty()) {
    value = json::parse(kNumbers[Below(kNumbers.size())]);
  } else {
    const auto member = std::next(value.begin(), static_cast<long>(Below(value.size())));
    if (value.is_array() && Below(2) == 0) return value.push_back(json(*member));
    value.erase(member);
  }
}

}  // namespace lunora::playtest
