#pragma once

#include "foundation/player/user_data.h"

/// When the back-end has lost the player of this device, the record that it gives is of the blank
/// player that it has made in its place, and the progress on the device is worth more.
namespace lunora::online::LostPlayer {

/// The back-end has made a new player, whose record is `blank`, in place of the one whose progress
/// `record` holds.
bool IsLost(const UserDataOOP& record, const UserDataOOP& blank);

/// Keeps the progress over the blank record of a player that the back-end has just made for this
/// device, taking from it only who the player now is. The whole record is then owed to the
/// back-end.
void KeepOverBlank(UserDataOOP& record, const UserDataOOP& blank);

}  // namespace lunora::online::LostPlayer
