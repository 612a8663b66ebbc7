#pragma once

#include <functional>

#include "foundation/popups/popups.h"

namespace lunora::meta {

/// Asks for a yes or a no. The question is the template's; the caller only learns the answer.
class PopupConfirmYesNo : public Popup<PopupConfirmYesNo> {
 public:
  static constexpr PopupTemplate kTemplate{"Prefabs/Popups/PopupConfirmYesNo", PopupCanvas::Four};

  /// `onResult` is called once, before the popup starts closing.
  void InitUI(std::function<void(bool)> onResult) { onResult_ = std::move(onResult); }

  void OnYesButtonClicked() { Answer(true); }
  void OnNoButtonClicked() { Answer(false); }

 private:
  void Answer(bool confirmed);

  std::function<void(bool)> onResult_;
};

void BuildPopupConfirmYesNo(GameObject& object);

}  // namespace lunora::meta
