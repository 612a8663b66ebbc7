#pragma once

#include <any>
#include <string>
#include <string_view>

#include "engine/ui/label.h"

namespace lunora::meta {

enum class TooltipType { FIRST_TOUR, INSTRUCTION_UI_ELEMENT, DIALOG, MOUSE_HOVER };

/// A line of speech.
struct TooltipDialogData {
  /// The speaker's name.
  std::string character;
  std::string textContent;
};

/// Base of the tooltips that are shown once, above the popups, and then thrown away.
class TooltipController : public Component {
 public:
  /// Only `DIALOG` shows anything; its `data` is a `TooltipDialogData`.
  static void ShowToolTip(TooltipType type, const std::any& data);
  /// Destroys `tooltipInstance`.
  static void HideTooltip();
  /// The one shown last.
  static Ref<TooltipController> tooltipInstance();
};

/// Lunoria with a speech bubble. A tap anywhere sends her away.
class TooltipDialog : public TooltipController {
 public:
  static constexpr std::string_view kTemplatePath = "Prefabs/Tooltips/TooltipDialog/TooltipDialog";

  TooltipDialogData data;
  Ref<Label> textCharacterName;
  Ref<Label> textContent;

  /// Destroys this dialog, and not `tooltipInstance`: one that a newer dialog has covered could
  /// otherwise never be closed.
  void OnClickDialog() { Object().Destroy(); }

 private:
  void Start() override;
};

void BuildTooltipDialog(GameObject& object);

}  // namespace lunora::meta
