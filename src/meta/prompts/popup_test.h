#pragma once

#include "engine/ui/label.h"
#include "foundation/popups/popups.h"

namespace lunora::meta {

/// The smallest popup there can be, for trying out what all popups share.
class PopupTest : public Popup<PopupTest> {
 public:
  static constexpr PopupTemplate kTemplate{"Prefabs/Popups/PopupTest", PopupCanvas::Three};

  Ref<Label> titleText;

  void InitUI() { titleText->text = "Welcome to Popup"; }
};

void BuildPopupTest(GameObject& object);

}  // namespace lunora::meta
