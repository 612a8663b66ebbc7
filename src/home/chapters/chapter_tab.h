#pragma once

#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/player/user_data.h"

namespace lunora::home {

/// A small picture of the room of `chapterId`.
SpritePtr ChapterPicture(int chapterId);

/// One room in the chapter chooser: owned, lived in, or locked with the level that opens it.
class ChapterTab : public Component {
 public:
  static constexpr std::string_view kTemplatePath = "Prefabs/Rows/ChapterTab";

  Ref<Image> chapterImg;
  Ref<Label> chapterNameTxt;
  TextStyle defaultTitleStyle;
  TextStyle selectedTitleStyle;
  /// The marks of a locked room: the padlock, the veil over the picture, and the level to clear.
  Ref<GameObject> lockImg;
  Ref<GameObject> lockChapterImg;
  Ref<Label> levelUnlockTxt;
  /// Invites the player into an owned room that is not the current one.
  Ref<GameObject> enterImg;
  Ref<GameObject> _activeImage;
  Ref<Button> clickChapterButton;
  bool isChoosing = false;

  const std::string& title() const { return chapterNameTxt->text; }

  void SetupData(const RoomData& room);
  void SetActiveTab(bool value);
  void LockItem();
  void OnTabClicked();

 private:
  int chapterId_ = 0;
};

void BuildChapterTab(GameObject& object);

}  // namespace lunora::home
