/*
 * Fills the celebration from the player's data as it opens, and swaps it for the chapter chooser
 * when the player goes on.
 */
#include "home/chapters/popup_unlock_new_chapter.h"

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "foundation/audio/sounds.h"
#include "foundation/player/user_data_manager.h"
#include "home/chapters/popup_choose_room.h"

namespace lunora::home {

void PopupUnlockNewChapter::InitUI() {
  const UserDataManager& player = *UserDataManager::Instance();
  // The count of rooms is the newest room's number: with three owned, id 2 reads "Chapter 3", as
  // on its tab.
  chapterName->text = fmt::format("Chapter {0}", player.UserData.rooms.size());
  chapterImg->sprite = ChapterPicture(player.ChapterReached());
  Audio::Play(Sounds::Sfx_Expand_Room);
}

void PopupUnlockNewChapter::GotoChangeRoom() {
  PopupChooseRoom::Show();
  Hide();
}

}  // namespace lunora::home
