#include "app/settings_file.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/service.h"
#include "engine/device/storage.h"

namespace lunora::app {
namespace {

using Json = nlohmann::json;

template <class T>
void Read(const Json& object, const char* key, T& field) {
  const auto found = object.find(key);
  if (found == object.end()) return;
  if (found->type() != Json(field).type()) {
    throw std::runtime_error(fmt::format("\"{}\" must be a {}", key, Json(field).type_name()));
  }
  found->get_to(field);
}

void Read(const Json& object, const char* key, Settings::PerEnvironment& field) {
  const auto found = object.find(key);
  if (found == object.end()) return;
  field = {};
  if (found->is_object()) Read(*found, "production", field.production);
  if (field.production.empty())
    throw std::runtime_error(fmt::format("\"{}\" must name \"production\"", key));
  Read(*found, "development", field.development);
}

void Read(const Json& object, const char* key, Settings::Ads& ads) {
  const auto found = object.find(key);
  if (found == object.end()) return;
  if (!found->is_object()) throw std::runtime_error(fmt::format("\"{}\" must be an object", key));
  Read(*found, "corvidInterstitial", ads.corvidInterstitial);
  Read(*found, "corvidRewarded", ads.corvidRewarded);
  Read(*found, "testDevices", ads.testDevices);
  Read(*found, "arcadeGameId", ads.arcadeGameId);
  Read(*found, "arcadeAdsTestMode", ads.arcadeAdsTestMode);
  Read(*found, "showCorvidAdsFirst", ads.showCorvidAdsFirst);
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

void ApplySettings(std::string_view text, Settings& settings) {
  const Json json = Parse(text);
  if (!json.is_object()) throw std::runtime_error("it is not a JSON object");
  Read(json, "hosts", settings.hosts);
  Read(json, "signingKeys", settings.signingKeys);
  Read(json, "trustedCertificate", settings.trustedCertificate);
  Read(json, "timeService", settings.timeService);
  Read(json, "bundles", settings.bundles);
  Read(json, "policyPage", settings.policyPage);
  Read(json, "privacyPolicy", settings.privacyPolicy);
  Read(json, "ads", settings.ads);
  Read(json, "debugKeys", settings.debugKeys);
}

void ApplySettingsFile(const std::filesystem::path& file, Settings& settings) {
  const Storage& storage = Service<Storage>();
  if (!storage.Exists(file)) return;
  try {
    const auto text = storage.Read(file);
    if (!text) throw std::runtime_error("it cannot be read");
    ApplySettings(*text, settings);
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("Cannot use {}: {}", file.string(), error.what()));
  }
}

}  // namespace lunora::app
