#include "online/network/protected_store.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/device/storage.h"
#include "online/network/sealing.h"

namespace lunora::online {
namespace {

std::filesystem::path KeyFile() {
  return Service<Storage>().DataFolder() / "protected.key";
}

std::filesystem::path ValuesFile() {
  return Service<Storage>().DataFolder() / "protected.bin";
}

}  // namespace

ProtectedStore::ProtectedStore() {
  Storage& storage = Service<Storage>();
  key_ = storage.Read(KeyFile()).value_or("");
  if (key_.size() != kSealingKeySize) {
    key_ = RandomBytes(kSealingKeySize);
    storage.Write(KeyFile(), key_);
  }

  const std::optional<std::string> sealed = storage.Read(ValuesFile());
  if (!sealed) return;
  if (const std::optional<std::string> text = Unseal(key_, *sealed)) {
    values_ = nlohmann::json::parse(*text).get<Values>();
  } else {
    Log::Warn("The protected store cannot be read, and starts empty");
  }
}

std::string ProtectedStore::Get(const std::string& name) const {
  const auto found = values_.find(name);
  return found == values_.end() ? "" : found->second;
}

void ProtectedStore::Set(const Values& changes) {
  for (const auto& [name, value] : changes) values_[name] = value;
  Service<Storage>().Write(ValuesFile(), Seal(key_, nlohmann::json(values_).dump()));
}

}  // namespace lunora::online
