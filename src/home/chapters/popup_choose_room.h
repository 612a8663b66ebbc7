#pragma once

#include <vector>

#include "foundation/lists/scroll_bar_arrow.h"
#include "foundation/popups/popups.h"
#include "home/chapters/chapter_tab.h"

namespace lunora::home {

/// Lets the player move to another owned room, and shows the next three still to be unlocked.
class PopupChooseRoom : public Popup<PopupChooseRoom> {
 public:
  static constexpr PopupTemplate kTemplate{"Prefabs/Popups/PopupChooseRoom", PopupCanvas::Four};

  Ref<ScrollBarArrow> chapterList;

  void InitUI() { LoadChapter(); }
  void LoadChapter();

 private:
  std::vector<Ref<ChapterTab>> chapterTabSpawned_;
};

void BuildPopupChooseRoom(GameObject& object);

}  // namespace lunora::home
