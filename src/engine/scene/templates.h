#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <vector>
#include "engine/scene/scenes.h"

namespace lunora::inline engine {

/// Objects that are made many times, or on demand, by resource path.
namespace Templates {

void Register(std::string_view path, Builder build);
/// The template at `path`; empty when there is none.
Builder Find(std::string_view path);
/// Every template in `folder` and below, by path.
std::vector<Builder> FindAll(std::string_view folder);
std::vector<std::string> Paths();

}  // namespace Templates

/// Adds a child to `parent` and lets `build` fill it before any of its hooks runs. A builder that
/// deactivates the object leaves it asleep.
GameObject& Build(GameObject& parent, std::string name, const Builder& build);

/// Builds the template at `path`, named after the path's last part. `prepare` runs after the
/// template and before any hook. Logs and gives null when there is no such template.
GameObject* Instantiate(std::string_view path, GameObject& parent, const Builder& prepare = {});

/// The same, giving the new object's `T`.
template <class T>
T* Instantiate(std::string_view path, GameObject& parent, const Builder& prepare = {}) {
  GameObject* made = Instantiate(path, parent, prepare);
  return made ? made->Get<T>() : nullptr;
}

}  // namespace lunora::inline engine
