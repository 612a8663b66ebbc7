#include "engine/scene/templates.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/service.h"

namespace lunora::inline engine {
namespace {

struct Registry {
  std::map<std::string, Builder, std::less<>> builders;
};

}  // namespace

void Templates::Register(std::string_view path, Builder build) {
  Service<Registry>().builders[std::string(path)] = std::move(build);
}

bool Templates::Exists(std::string_view path) {
  return Service<Registry>().builders.contains(path);
}

GameObject& Build(GameObject& parent, std::string name, const Builder& build) {
  GameObject& object = parent.AddChild(std::move(name));
  try {
    object.BuildAsleep(build);
  } catch (...) {
    object.Destroy();
    throw;
  }
  return object;
}

GameObject* Instantiate(std::string_view path, GameObject& parent, const Builder& prepare) {
  const auto& builders = Service<Registry>().builders;
  const auto found = builders.find(path);
  if (found == builders.end()) {
    Log::Error("The template \"{}\" is missing", path);
    return nullptr;
  }
  return &Build(parent, std::string(path.substr(path.rfind('/') + 1)), [&](GameObject& object) {
    found->second(object);
    if (prepare) prepare(object);
  });
}

}  // namespace lunora::inline engine
