#include "foundation/player/save_mark.h"

#include <cstddef>

#include "engine/core/service.h"
#include "foundation/player/user_data_json.h"

namespace lunora::inline foundation::SaveMark {
namespace {

struct Noted {
  std::size_t digest = 0;
};

/// The record as saved, without what changes by itself: the count of lives and the time to the
/// next, which the clock changes every second while they come back, and the player's entry of the
/// leaderboard, which the back-end gives anew at each look.
std::size_t Fingerprint(UserDataOOP record) {
  record.lives = 0;
  record.liveRecoveryTimeRemain = 0;
  record.userLeaderBoard = {};
  return DigestUserData(record);
}

}  // namespace

void Note(const UserDataOOP& record) {
  Service<Noted>().digest = Fingerprint(record);
}

bool IsChanged(const UserDataOOP& record) {
  return Fingerprint(record) != Service<Noted>().digest;
}

}  // namespace lunora::inline foundation::SaveMark
