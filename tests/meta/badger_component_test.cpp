/*
 * Registers named values and yes-or-no answers for a component class, then evaluates badge
 * conditions written as JSON against a scene. A condition is built from JSON, told where to look
 * with `LookIn`, and then asked with `Check`. Names that lead nowhere and values of the wrong kind
 * must give false instead of failing.
 */
#include "meta/badges/badger_component.h"

#include <gtest/gtest.h>

#include "engine/core/service.h"
#include "meta/badges/badge_sources.h"

namespace lunora::meta {
namespace {

using nlohmann::json;

struct Pantry : Component {};

TEST(BadgerComponent, ReadsWhatAClassOffersByName) {
  const Services services;
  const auto always = [](json value) { return [value](Pantry&) { return value; }; };
  Service<BadgeSources>().Register<Pantry>(
      "Pantry", {{"Jars", always(3)}, {"Motto", always("yum")}, {"Shelf", always({{"pies", 7}})}},
      {{"IsOpen", always(true)}, {"IsEmpty", always(false)}, {"Tidy", always(nullptr)}});
  GameObject& button = Scenes::Root().AddChild("Button");
  // The component sits on a sibling of the button, so the search has to go beyond the object that
  // carries the badge.
  Scenes::Root().AddChild("Elsewhere").Add<Pantry>();

  const json pies{{"component", "Pantry"},
                  {"child", {{"component", "Shelf"}, {"attribute", "pies"}}}};
  const json jars{{"component", "Pantry"}, {"attribute", "Jars"}};
  const auto ask = [](const char* name, const char* method) {
    return json{{"component", name}, {"attribute", method}};
  };
  // Takes `left` by value because it adds the comparison to it. A number on the right is compared
  // directly; otherwise the right side is itself looked up. Equality is enough: 3 jars reach 3.
  const auto reaches = [](json left, const json& right) {
    left["conditionType"] = BadgerConditionType::Compare;
    left["compareType"] = right.is_number() ? CompareType::Value : CompareType::Component;
    left[right.is_number() ? "compareValue" : "compareComponent"] = right;
    return left;
  };
  const std::pair<json, bool> cases[] = {
      {ask("Pantry", "IsOpen"), true},  {ask("Pantry", "IsEmpty"), false},
      {ask("Pantry", "Tidy"), false},   {ask("Pantry", "Missing"), false},
      {ask("Cellar", "IsOpen"), false}, {reaches(jars, 3), true},
      {reaches(jars, 5), false},        {reaches(ask("Pantry", "Motto"), 1), false},
      {reaches(pies, jars), true},      {reaches(jars, pies), false},
  };
  for (const auto& [text, holds] : cases) {
    BadgerComponent condition = BadgerComponent::FromJson(text);
    condition.LookIn(button);
    EXPECT_EQ(condition.Check(), holds) << text;
  }
}

}  // namespace
}  // namespace lunora::meta
