#pragma once

#include <string_view>

/// A back-end that has lost a player, its database reset or removed, makes a new one at that
/// device's next login. The new player's record is blank, and must not replace the progress that
/// the device still holds. The login's reply says when it has made the player; that is remembered
/// across runs, as the game may end before the record comes.
namespace lunora::online::NewServerPlayer {

/// Notes whether the reply of a device login says that it has made the player, in the environment
/// in use. A reply that says nothing of it, as an older back-end's, makes no note.
void NoteLogin(std::string_view reply);

/// A login to the environment in use has made a player whose record has not been read since.
bool IsMet();
void Forget();

}  // namespace lunora::online::NewServerPlayer
