/*
 * Ties a red dot to a condition read from a resource: AddBadge builds the pair, and each check
 * finds the component afresh before it shows or hides the dot.
 */
#include "meta/badges/badger.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"
#include "meta/badges/red_dot.h"

namespace lunora::meta {
namespace {

/// Lets whatever prompted the check finish changing the record.
constexpr double kCheckDelay = 0.1;

}  // namespace

Routine Badger::IECheck() {
  co_await Seconds(kCheckDelay);
  badgerComponent.LookIn(Object());
  badge->SetActive(badgerComponent.Check());
}

Badger& AddBadge(GameObject& button, std::string_view condition) {
  // IECheck waits before it touches the badge or the condition, so both can be filled in after the
  // badger is added.
  auto& badger = button.Add<Badger>();
  badger.badge = AddRedDot(button, "badge");
  if (const auto text = Resources::Text(fmt::format("Badges/{}.json", condition))) {
    badger.badgerComponent = BadgerComponent::FromJson(nlohmann::json::parse(*text));
  }
  return badger;
}

}  // namespace lunora::meta
