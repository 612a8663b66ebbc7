#include "home/chapters/popup_choose_room.h"

#include <algorithm>

#include "engine/scene/templates.h"
#include "foundation/player/user_data_manager.h"
#include "home/menu/menu_manager.h"

namespace lunora::home {
namespace {

constexpr int kLockedTabs = 3;

}  // namespace

void PopupChooseRoom::LoadChapter() {
  const UserDataManager& player = *UserDataManager::Instance();
  const std::vector<RoomData>& rooms = player.UserData.rooms;
  // Locked, the next chapters that there are.
  const auto owned = std::ssize(rooms);
  const auto tabs = std::max(
      owned, std::min<std::ptrdiff_t>(owned + kLockedTabs, MenuManager::Instance()->chapters));
  for (int i = 0; i < tabs; ++i) {
    if (i == std::ssize(chapterTabSpawned_)) {
      chapterTabSpawned_.emplace_back(
          Instantiate<ChapterTab>(ChapterTab::kTemplatePath, *chapterList->content));
    }
    chapterTabSpawned_[i]->SetupData(i < owned ? rooms[i] : RoomData{.chapterId = i});
  }
  // Leaves the room before the current one in sight too.
  chapterList->Goto(static_cast<float>(player.CurrentChapter() - 1), false);
}

}  // namespace lunora::home
