#pragma once

#include <string>
#include <string_view>

#include "engine/ui/label.h"
#include "engine/ui/pointer_target.h"

namespace lunora::meta {

/// The small box that explains a control.
class TooltipMouseHoverBox : public Component {
 public:
  static constexpr std::string_view kTemplatePath = "Prefabs/Tooltips/TooltipMouseHoverBox";

  Ref<Label> textTittle;
  Ref<Label> textContent;
};

/// Shows a `TooltipMouseHoverBox` while the mouse, or a held finger, rests on its object.
class TooltipMouseHoverController : public Component {
 public:
  std::string elementName;
  std::string description;
  /// Made at the first hover.
  Ref<TooltipMouseHoverBox> hoverBoxInstance;

  void OnPointerEnter();
  void OnPointerExit();

 private:
  void OnDisable() override { OnPointerExit(); }
  Routine IEShow();
};

/// Makes `control` explain itself when it is hovered.
void AddHoverTip(PointerTarget& control, std::string title, std::string description);

void BuildTooltipMouseHoverBox(GameObject& object);

}  // namespace lunora::meta
