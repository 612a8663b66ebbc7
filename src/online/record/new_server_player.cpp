/*
 * Remembers in one preference the environment where a login made a new player, so that IsMet holds
 * only while that environment is in use.
 */
#include "online/record/new_server_player.h"

#include "engine/resources/prefs.h"
#include "foundation/frame/environment.h"
#include "online/network/api_response.h"
#include "online/network/try_read.h"

namespace lunora::online::NewServerPlayer {
namespace {

/// The environment of that login; absent for none.
constexpr char kEnvironmentKey[] = "newServerPlayer";
// Must differ from every environment's number, or IsMet would be true with nothing noted.
constexpr int kNone = -1;

}  // namespace

void NoteLogin(std::string_view reply) {
  const auto isNew = TryRead(
      "login", [reply] { return JsonRead::GetOr<bool>(APIResponse::Data(reply), "isNew", false); });
  if (!isNew.value_or(false)) return;
  Prefs::SetInt(kEnvironmentKey, GameConstants::typeEndpoint());
  Prefs::Save();
}

bool IsMet() {
  return Prefs::GetInt(kEnvironmentKey, kNone) == GameConstants::typeEndpoint();
}

void Forget() {
  Prefs::DeleteKey(kEnvironmentKey);
}

}  // namespace lunora::online::NewServerPlayer
