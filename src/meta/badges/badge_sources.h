#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/find.h"

namespace lunora::meta {

/// What badge conditions can read of one component class, by name.
struct BadgeSource {
  using Reader = std::function<nlohmann::json(Component&)>;

  /// The first active component of the class on or below `root`; with no root, anywhere.
  std::function<Component*(GameObject* root)> find;
  std::map<std::string, Reader> properties;
  std::map<std::string, Reader> methods;
};

/// The classes that badge conditions can name, as `Service<BadgeSources>()`.
class BadgeSources {
 public:
  template <class T>
  using Readers = std::map<std::string, std::function<nlohmann::json(T&)>>;

  template <class T>
  void Register(const std::string& className, const Readers<T>& properties,
                const Readers<T>& methods) {
    sources_[className] = {
        [](GameObject* root) { return root ? root->GetInChildren<T>() : Find::First<T>(); },
        ForAnyComponent(properties), ForAnyComponent(methods)};
  }

  /// Null for a class that has not registered.
  const BadgeSource* Named(const std::string& className) const {
    const auto found = sources_.find(className);
    return found == sources_.end() ? nullptr : &found->second;
  }

 private:
  template <class T>
  static Readers<Component> ForAnyComponent(const Readers<T>& readers) {
    Readers<Component> general;
    for (const auto& [name, reader] : readers) {
      general[name] = [read = reader](Component& source) { return read(dynamic_cast<T&>(source)); };
    }
    return general;
  }

  std::map<std::string, BadgeSource> sources_;
};

}  // namespace lunora::meta
