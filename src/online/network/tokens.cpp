/*
 * Keeps the login's two tokens in the ProtectedStore and their expiry times, as text, in the
 * ordinary preferences. Store fills both places from a reply, the getters read the tokens back,
 * and the expiry checks look only at the preferences.
 */
#include "online/network/tokens.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/resources/prefs.h"
#include "foundation/frame/game_statics.h"
#include "foundation/util/helper.h"
#include "online/network/api_response.h"
#include "online/network/protected_store.h"

namespace lunora::online::Tokens {
namespace {

using namespace GameStatics;

// The comparison is strict: a token that expires at second 1000 still counts as good at 1000 and
// has passed at 1001.
bool HasPassed(const char* expiryKey) {
  return Helper::StringToLong(Prefs::GetString(expiryKey)) < Helper::CurrentUnixSeconds();
}

/// A token goes into a header, where a line break would begin another.
std::string ReadToken(const JsonRead::Json& data, const char* key) {
  std::string token = JsonRead::Get<std::string>(data, key);
  if (token.find_first_of("\r\n") != std::string::npos) throw std::invalid_argument(key);
  return token;
}

// Takes a whole or a fractional number; a missing key or a text value throws, which makes Store
// refuse the reply.
std::string ReadExpiry(const JsonRead::Json& data, const char* key) {
  return fmt::format("{}", data.at(key).get<double>());
}

}  // namespace

std::string AccessToken() {
  return Service<ProtectedStore>().Get(PREFS_ACCESS_TOKEN);
}

std::string RefreshToken() {
  return Service<ProtectedStore>().Get(PREFS_REFRESH_TOKEN);
}

bool IsAccessExpired() {
  return HasPassed(PREFS_ACCESS_TOKEN_EXPIRATION);
}

bool IsRefreshExpired() {
  return HasPassed(PREFS_REFRESH_TOKEN_EXPIRATION);
}

void ExpireRefreshToken() {
  // Zero lies before any current time, so HasPassed is true from now on; the tokens themselves
  // stay stored.
  Prefs::SetString(PREFS_REFRESH_TOKEN_EXPIRATION, "0");
}

bool Store(std::string_view reply) {
  try {
    // All four values are read before any is written, so a reply that lacks one leaves the earlier
    // login whole.
    const JsonRead::Json data = APIResponse::Data(reply);
    const std::string access = ReadToken(data, "accessToken");
    const std::string refresh = ReadToken(data, "refreshToken");
    const std::string accessExpiry = ReadExpiry(data, "accessTokenExpireAt");
    const std::string refreshExpiry = ReadExpiry(data, "refreshTokenExpireAt");
    // The tokens go before their expiry times: should this throw, the old times stay with the old
    // tokens.
    Service<ProtectedStore>().Set({{PREFS_ACCESS_TOKEN, access}, {PREFS_REFRESH_TOKEN, refresh}});
    Prefs::SetString(PREFS_ACCESS_TOKEN_EXPIRATION, accessExpiry);
    Prefs::SetString(PREFS_REFRESH_TOKEN_EXPIRATION, refreshExpiry);
    return true;
  } catch (const std::exception&) {
    // The reason is left out, as a parser's message quotes the text.
    Log::Error("Cannot read the back-end's tokens");
    return false;
  }
}

}  // namespace lunora::online::Tokens
