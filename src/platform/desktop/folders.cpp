/*
 * Finds the folder for the game's data from the environment, and the shipped resources from the
 * path of the running binary.
 */
#include "platform/desktop/folders.h"

#include <cstdlib>
#include <stdexcept>

namespace lunora::platform {
namespace {

std::filesystem::path FromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
  std::filesystem::path base = FromEnvironment("XDG_DATA_HOME");
  // A relative value counts as unset, just as an empty one does: "data" falls through to HOME.
  if (!base.is_absolute()) base = FromEnvironment("HOME") / ".local/share";
  if (!base.is_absolute()) throw std::runtime_error("Neither XDG_DATA_HOME nor HOME is set");
  return base / "lunora-home";
}

std::filesystem::path ShippedResourceFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources";
}

}  // namespace lunora::platform
