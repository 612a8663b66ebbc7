/*
 * Reads a badge condition from JSON and evaluates it against the live scene. LookIn binds the
 * condition to a component near the badge, and Source falls back to the whole scene when that
 * found none. Check then either asks a method or compares numbers from GetValue, all through the
 * readers registered in BadgeSources.
 */
#include "meta/badges/badger_component.h"

#include <stdexcept>

#include "engine/core/service.h"
#include "meta/badges/badge_sources.h"

namespace lunora::meta {
namespace {

using nlohmann::json;

float NumberIn(const json& value) {
  return value.is_number() ? value.get<float>() : 0;
}

std::unique_ptr<BadgerComponent> Nested(const json& parent, const char* key) {
  if (!parent.contains(key)) return nullptr;
  return std::make_unique<BadgerComponent>(BadgerComponent::FromJson(parent[key]));
}

}  // namespace

BadgerComponent BadgerComponent::FromJson(const json& json) {
  BadgerComponent read;
  read.id = json.value("id", "");
  // This is the one required key, for nested conditions too; the others fall back to defaults.
  read.component = json.at("component");
  read.attribute = json.value("attribute", "");
  read.child = Nested(json, "child");
  // Read as the enumerator's number: 1 is Compare, while 2 is accepted here and makes Check throw.
  read.conditionType = json.value("conditionType", read.conditionType);
  read.compareType = json.value("compareType", read.compareType);
  read.compareComponent = Nested(json, "compareComponent");
  read.compareValue = json.value("compareValue", read.compareValue);
  return read;
}

void BadgerComponent::LookIn(GameObject& root) {
  const BadgeSource* source = Service<BadgeSources>().Named(component);
  comp = source ? source->find(&root) : nullptr;
}

const BadgeSource* BadgerComponent::Source() {
  const BadgeSource* source = Service<BadgeSources>().Named(component);
  if (source && !comp) comp = source->find(nullptr);
  return comp ? source : nullptr;
}

bool BadgerComponent::Check() {
  switch (conditionType) {
    case BadgerConditionType::Bool:
      return InvokeMethod();
    case BadgerConditionType::Compare:
      if (compareType == CompareType::Value) return GetValue() >= compareValue;
      // LookIn does not reach the compared condition, so that one searches the whole scene. Equal
      // numbers count as reached.
      return compareComponent && GetValue() >= compareComponent->GetValue();
  }
  throw std::out_of_range("The badge condition " + id + " is of no known type");
}

float BadgerComponent::GetValue() {
  const BadgeSource* source = Source();
  // With nothing to read, the last number stands, which is 0 at first.
  if (!source) return value;
  const auto& properties = source->properties;
  if (properties.contains(attribute)) value = NumberIn(properties.at(attribute)(*comp));
  // A child's field overrides the plain attribute. If the record lacks the field, the result is 0,
  // not the attribute's number.
  if (child && properties.contains(child->component)) {
    const json record = properties.at(child->component)(*comp);
    value = record.contains(child->attribute) ? NumberIn(record[child->attribute]) : 0;
  }
  return value;
}

bool BadgerComponent::InvokeMethod() {
  const BadgeSource* source = Source();
  // Only a JSON true passes; a reader that returns the number 1 does not.
  return source && source->methods.contains(attribute) &&
         source->methods.at(attribute)(*comp) == true;
}

}  // namespace lunora::meta
