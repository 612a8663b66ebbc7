/*
 * Keeps builder functions in a path-ordered table held by the `Registry` service, and turns an
 * entry into an object on request. `Instantiate` finds the path, joins the template and the
 * caller's `prepare` into one function, and passes that to `Build`, which adds the child and has
 * it filled. A path has to be registered before it is looked up, since a lookup sees just what the
 * table holds at that moment.
 */
#include "engine/scene/templates.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/service.h"

namespace lunora::inline engine {
namespace {

struct Registry {
  // `std::less<>` lets `find` compare a string_view directly, without making a string for it.
  std::map<std::string, Builder, std::less<>> builders;
};

}  // namespace

void Templates::Register(std::string_view path, Builder build) {
  Service<Registry>().builders[std::string(path)] = std::move(build);
}

Builder Templates::Find(std::string_view path) {
  const auto& builders = Service<Registry>().builders;
  const auto found = builders.find(path);
  return found == builders.end() ? Builder() : found->second;
}

std::vector<Builder> Templates::FindAll(std::string_view folder) {
  // With the slash, "enemy" matches "enemy/bat" but not "enemyboss/bat".
  const std::string prefix = std::string(folder) + '/';
  std::vector<Builder> found;
  for (const auto& [path, build] : Service<Registry>().builders) {
    if (path.starts_with(prefix)) found.push_back(build);
  }
  return found;
}

std::vector<std::string> Templates::Paths() {
  std::vector<std::string> paths;
  for (const auto& [path, build] : Service<Registry>().builders) paths.push_back(path);
  return paths;
}

GameObject& Build(GameObject& parent, std::string name, const Builder& build) {
  GameObject& object = parent.AddChild(std::move(name));
  try {
    object.BuildAsleep(build);
  } catch (...) {
    // The child is already in `parent` when the builder throws, so it has to be destroyed before
    // the error goes on.
    object.Destroy();
    throw;
  }
  return object;
}

GameObject* Instantiate(std::string_view path, GameObject& parent, const Builder& prepare) {
  const Builder build = Templates::Find(path);
  if (!build) {
    Log::Error("The template \"{}\" is missing", path);
    return nullptr;
  }
  // Without a slash, `rfind` gives npos, and adding 1 wraps to 0, so the whole path becomes the
  // name.
  return &Build(parent, std::string(path.substr(path.rfind('/') + 1)), [&](GameObject& object) {
    build(object);
    if (prepare) prepare(object);
  });
}

}  // namespace lunora::inline engine
