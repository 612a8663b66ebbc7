/*
 * Fills one tab of the chooser from a room's data and switches it between locked, owned and
 * current. Ownership is read from the length of the player's room list, so ids are taken to run
 * from 0 without gaps. `SetupData` can be run again on the same tab, because it sets the marks
 * both ways instead of only turning them on.
 */
#include "home/chapters/chapter_tab.h"

#include <fmt/format.h>

#include "engine/resources/resources.h"
#include "foundation/player/user_data_manager.h"
#include "home/menu/menu_manager.h"
#include "home/shop/furniture_display.h"

namespace lunora::home {

SpritePtr ChapterPicture(int chapterId) {
  return Resources::LoadSprite(fmt::format("Chapters/room_{}", chapterId));
}

void ChapterTab::SetupData(const RoomData& room) {
  const UserDataManager& player = *UserDataManager::Instance();
  chapterId_ = room.chapterId;
  chapterNameTxt->text = fmt::format("Chapter {}", chapterId_ + 1);
  Object().name = fmt::format("Chapter{}", chapterId_ + 1);
  chapterImg->sprite = ChapterPicture(chapterId_);

  // With two rooms owned, ids 0 and 1 are unlocked and id 2 is locked.
  const bool unlocked = chapterId_ < std::ssize(player.UserData.rooms);
  clickChapterButton->interactable = unlocked;
  // A locked tab has its own marks, and its text must not fade.
  clickChapterButton->animated = unlocked;
  lockImg->SetActive(!unlocked);
  lockChapterImg->SetActive(!unlocked);
  levelUnlockTxt->Object().SetActive(!unlocked);
  levelUnlockTxt->text =
      fmt::format("Clear level {}\nto unlock", MenuManager::Instance()->LevelRequire(chapterId_));
  // Comes after `interactable` is set, because `SetActiveTab` reads it to decide whether the tab
  // invites a visit.
  SetActiveTab(chapterId_ == player.CurrentChapter());
}

void ChapterTab::SetActiveTab(bool value) {
  isChoosing = value;
  clickChapterButton->SetEnabled(!value);
  _activeImage->SetActive(value);
  enterImg->SetActive(!value && clickChapterButton->interactable);
  chapterNameTxt->style = value ? selectedTitleStyle : defaultTitleStyle;
}

void ChapterTab::LockItem() {
  chapterImg->sprite = LockSprite();
  clickChapterButton->interactable = false;
}

void ChapterTab::OnTabClicked() {
  if (!isChoosing) MenuManager::Instance()->ChangeRoomClicked(chapterId_);
}

}  // namespace lunora::home
