/*
 * Reads JSON settings over an existing Settings object, strictly. Each Read takes its key out of
 * the parsed object, so whatever remains at the end is unknown and refused. ApplySettingsFile
 * wraps ApplySettings and puts the file's name before any error, which is why the messages below
 * begin with "it" or "there is".
 */
#include "app/settings_file.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include <optional>
#include "engine/core/service.h"
#include "engine/device/storage.h"

namespace lunora::app {
namespace {

using Json = nlohmann::json;

/// Takes `key` out of `object`, so that what is left in the end is what nothing has read.
std::optional<Json> Take(Json& object, const char* key, Json::value_t type) {
  const auto found = object.find(key);
  if (found == object.end()) return std::nullopt;
  // The kind must match exactly, so a key that is present with the value null is refused too, not
  // treated as absent.
  if (found->type() != type) {
    throw std::runtime_error(fmt::format("\"{}\" must be a JSON {}", key, Json(type).type_name()));
  }
  Json value = std::move(*found);
  object.erase(found);
  return value;
}

/// A misspelt "hosts" would otherwise start the game on the stand-in back-end.
void RefuseTheRest(const Json& object) {
  if (object.empty()) return;
  throw std::runtime_error(fmt::format("there is no setting \"{}\"", object.begin().key()));
}

// The field's present value tells which JSON kind to demand: a bool field accepts only true or
// false. Groups use the overloads below instead.
template <class T>
void Read(Json& object, const char* key, T& field) {
  if (const auto value = Take(object, key, Json(field).type())) value->get_to(field);
}

void Read(Json& object, const char* key, Settings::PerEnvironment& field) {
  auto group = Take(object, key, Json::value_t::object);
  if (!group) return;
  // A group replaces the old one whole. If the field held a development value and the file names
  // only "production", development ends up empty.
  field = {};
  Read(*group, "production", field.production);
  Read(*group, "development", field.development);
  RefuseTheRest(*group);
  if (field.production.empty()) {
    throw std::runtime_error(fmt::format("\"{}\" must name \"production\"", key));
  }
}

// Unlike the per-environment groups, this one is merged: a key that is left out keeps its present
// value.
void Read(Json& object, const char* key, Settings::Ads& ads) {
  auto group = Take(object, key, Json::value_t::object);
  if (!group) return;
  Read(*group, "corvidInterstitial", ads.corvidInterstitial);
  Read(*group, "corvidRewarded", ads.corvidRewarded);
  Read(*group, "testDevices", ads.testDevices);
  Read(*group, "arcadeGameId", ads.arcadeGameId);
  Read(*group, "arcadeAdsTestMode", ads.arcadeAdsTestMode);
  Read(*group, "showCorvidAdsFirst", ads.showCorvidAdsFirst);
  RefuseTheRest(*group);
}

Json Parse(std::string_view text) {
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& error) {
    // The library's own message quotes the text, which may hold a signing key.
    throw std::runtime_error(fmt::format("it is not valid JSON at byte {}", error.byte));
  }
}

}  // namespace

// Fields are written as they are read, so a throw can leave `settings` partly changed.
void ApplySettings(std::string_view text, Settings& settings) {
  Json json = Parse(text);
  if (!json.is_object()) throw std::runtime_error("it is not a JSON object");
  Read(json, "hosts", settings.hosts);
  Read(json, "signingKeys", settings.signingKeys);
  Read(json, "trustedCertificate", settings.trustedCertificate);
  Read(json, "timeService", settings.timeService);
  Read(json, "bundles", settings.bundles);
  Read(json, "defaultAvatar", settings.defaultAvatar);
  Read(json, "policyPage", settings.policyPage);
  Read(json, "privacyPolicy", settings.privacyPolicy);
  Read(json, "ads", settings.ads);
  Read(json, "debugKeys", settings.debugKeys);
  // Has to stay last: a new setting needs its own Read above, or files that name it are refused
  // here.
  RefuseTheRest(json);
}

void ApplySettingsFile(const std::filesystem::path& file, Settings& settings) {
  const Storage& storage = Service<Storage>();
  // No file is a normal case and leaves the settings untouched.
  if (!storage.Exists(file)) return;
  try {
    const auto text = storage.Read(file);
    if (!text) throw std::runtime_error("it cannot be read");
    ApplySettings(*text, settings);
  } catch (const std::exception& error) {
    // Gives, for example, `Cannot use settings.json: there is no setting "host"`.
    throw std::runtime_error(fmt::format("Cannot use {}: {}", file.string(), error.what()));
  }
}

}  // namespace lunora::app
