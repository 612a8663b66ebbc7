#include "online/record/record_environment.h"

#include "engine/resources/prefs.h"
#include "foundation/frame/environment.h"
#include "foundation/frame/game_constants.h"

namespace lunora::online::RecordEnvironment {
namespace {

/// The environment whose player the local record is, since it was last read or sent.
constexpr char kRecordEnvironmentKey[] = "uploadEndpoint";

}  // namespace

void Note() {
  Prefs::SetInt(kRecordEnvironmentKey, GameConstants::typeEndpoint());
}

bool IsInUse() {
  return Prefs::GetInt(kRecordEnvironmentKey, GameConstants::TYPE_ENDPOINT_MAINET) ==
         GameConstants::typeEndpoint();
}

void Select() {
  GameConstants::SetTypeEndpoint(
      Prefs::GetInt(kRecordEnvironmentKey, GameConstants::typeEndpoint()));
}

}  // namespace lunora::online::RecordEnvironment
