/*
 * Keeps the preferences as one JSON object in memory and writes it back as a whole. The typed
 * functions go through Get and Set, and a real change raises two flags: one says that the file is
 * behind, the other that no write has been tried since.
 */
#include "engine/resources/prefs.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/device/storage.h"

namespace lunora::inline engine::Prefs {
namespace {

using Json = nlohmann::json;

/// The preferences as they stand in memory, read from their file on first use.
struct Store {
  Store() {
    Storage& storage = Service<Storage>();
    if (!storage.Exists(file)) return;
    // The false makes a parse failure yield a discarded value instead of an exception. Neither
    // that nor a top-level array is an object, so both are treated as damage.
    values = Json::parse(storage.Read(file).value_or(""), nullptr, false);
    if (values.is_object()) return;
    Log::Error("{} is damaged, and is set aside", file.string());
    // Moved away so that the next save does not overwrite what might still be recovered.
    storage.Rename(file, file.string() + ".damaged");
    values = Json::object();
  }

  // Declared before `values`, and both are ready before the constructor's body uses them.
  std::filesystem::path file = Service<Storage>().DataFolder() / "preferences.json";
  Json values = Json::object();
  bool unsaved = false;
  /// Changed since the last try, so that a full disk is not tried again in every frame.
  bool untried = false;
};

// The kind is tested before the conversion, so a number stored by SetInt gives GetFloat its
// fallback.
template <class T>
T Get(std::string_view key, bool (Json::*holds)() const noexcept, T fallback) {
  const Json& values = Service<Store>().values;
  const auto found = values.find(key);
  return found != values.end() && ((*found).*holds)() ? found->get<T>() : fallback;
}

void MarkChanged(Store& store) {
  store.unsaved = store.untried = true;
}

void Set(std::string_view key, Json value) {
  Store& store = Service<Store>();
  Json& slot = store.values[std::string(key)];
  // JSON values 1 and 1.0 compare equal, so the kind is compared too; otherwise SetFloat could not
  // replace a stored integer 1, and GetFloat would go on returning its fallback. A new key starts
  // as null, which differs from whatever the setters pass.
  if (slot == value && slot.is_number_float() == value.is_number_float()) return;
  slot = std::move(value);
  MarkChanged(store);
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
  return Get(key, &Json::is_number_integer, fallback);
}

float GetFloat(std::string_view key, float fallback) {
  return Get(key, &Json::is_number_float, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
  return Get(key, &Json::is_string, std::string(fallback));
}

void SetInt(std::string_view key, int value) {
  Set(key, value);
}

void SetFloat(std::string_view key, float value) {
  Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
  Set(key, value);
}

bool HasKey(std::string_view key) {
  return Service<Store>().values.contains(key);
}

void DeleteKey(std::string_view key) {
  Store& store = Service<Store>();
  if (store.values.erase(key) > 0) MarkChanged(store);
}

void DeleteAll() {
  Store& store = Service<Store>();
  store.values.clear();
  MarkChanged(store);
}

bool Save() {
  Store& store = Service<Store>();
  // Cleared before the write: after a failure SaveIfChanged stays quiet, while a direct Save still
  // tries again because `unsaved` remains set.
  store.untried = false;
  if (!store.unsaved) return true;
  // Text that is not valid UTF-8 gets replacement characters, where the default handler would
  // throw.
  const std::string text = store.values.dump(1, ' ', false, Json::error_handler_t::replace);
  store.unsaved = !Service<Storage>().Write(store.file, text);
  return !store.unsaved;
}

void SaveIfChanged() {
  if (Service<Store>().untried) Save();
}

}  // namespace lunora::inline engine::Prefs
