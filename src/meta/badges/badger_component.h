#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/scene/component.h"

namespace lunora::meta {

struct BadgeSource;

enum class BadgerConditionType { Bool, Compare };
enum class CompareType { Component, Value };

/// The condition under which a badge shows. It is data: it names a class of `BadgeSources`, and
/// either a method to ask or a number that must reach another.
struct BadgerComponent {
  std::string id;
  /// The name of the class, and of its property or method.
  std::string component;
  std::string attribute;
  /// Reads the field `child->attribute` of the structured property `child->component` instead.
  std::unique_ptr<BadgerComponent> child;
  BadgerConditionType conditionType = BadgerConditionType::Bool;
  CompareType compareType = CompareType::Component;
  std::unique_ptr<BadgerComponent> compareComponent;
  float compareValue = 0;
  /// The last number read.
  float value = 0;
  /// The component that was found.
  Ref<Component> comp;

  /// Throws when `json` is not a condition.
  static BadgerComponent FromJson(const nlohmann::json& json);

  /// Prefers a component on or below `root` to those elsewhere in the scene.
  void LookIn(GameObject& root);
  bool Check();
  float GetValue();
  bool InvokeMethod();

 private:
  /// Fills `comp` if it is empty. Null when there is nothing to read.
  const BadgeSource* Source();
};

}  // namespace lunora::meta
