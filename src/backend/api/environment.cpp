/*
 * Loads the signing keys from a JSON file, first making that file with random keys if there is
 * none.
 */
#include "backend/api/environment.h"

#include "backend/support/crypto.h"
#include "backend/support/files.h"

namespace lunora::backend {
namespace {

// Both lengths count only when keys are made; loading does not compare against them.
constexpr std::size_t kProductionKeyLength = 46;
constexpr std::size_t kDevelopmentKeyLength = 49;

}  // namespace

SigningKeys LoadSigningKeys(const std::filesystem::path& file) {
  if (!std::filesystem::exists(file)) {
    const Json made = {{"production", RandomText(kProductionKeyLength)},
                       {"development", RandomText(kDevelopmentKeyLength)}};
    WritePrivateFile(file, made.dump());
  }
  // Newly made keys are read back too, so both cases pass the same checks.
  const Json keys = ReadJsonFile(file);
  const auto key = [&](const char* name) {
    const auto found = keys.is_object() ? keys.find(name) : keys.end();
    if (found == keys.end() || !found->is_string() || found->empty()) {
      // Api's Recover catches this type; once it has set the file aside, a second call makes new
      // keys.
      throw DamagedFile(file.string() + " lacks the " + name + " key");
    }
    return found->get<std::string>();
  };
  return {key("production"), key("development")};
}

}  // namespace lunora::backend
