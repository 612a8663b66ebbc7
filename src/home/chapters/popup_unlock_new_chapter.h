#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/popups/popups.h"

namespace lunora::home {

/// Celebrates the room that the player has just been given, and leads to the chapter chooser.
class PopupUnlockNewChapter : public Popup<PopupUnlockNewChapter> {
 public:
  static constexpr PopupTemplate kTemplate{"Prefabs/Popups/PopupUnlockNewChapter",
                                           PopupCanvas::Three};

  Ref<Label> chapterName;
  Ref<Image> chapterImg;

  void InitUI();
  void GotoChangeRoom();
  void CLose() { Hide(); }
};

void BuildPopupUnlockNewChapter(GameObject& object);

}  // namespace lunora::home
