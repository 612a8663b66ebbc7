/*
 * Fills in a tooltip box when the pointer enters a control, shows it after a short delay and hides
 * it when the pointer leaves. AddHoverTip puts a controller on the control and passes it both
 * hover changes; the controller makes its box once and then reuses it.
 */
#include "meta/tooltips/tooltip_mouse_hover.h"

#include "engine/input/input.h"
#include "engine/scene/templates.h"

namespace lunora::meta {
namespace {

constexpr double kShowDelay = 0.1;

}  // namespace

void TooltipMouseHoverController::OnPointerEnter() {
  if (!hoverBoxInstance) {
    hoverBoxInstance =
        Instantiate<TooltipMouseHoverBox>(TooltipMouseHoverBox::kTemplatePath, Object());
  }
  hoverBoxInstance->textTittle->text = elementName;
  hoverBoxInstance->textContent->text = description;
  StartRoutine(IEShow());
}

void TooltipMouseHoverController::OnPointerExit() {
  // Stopping the routine keeps a box whose delay is still running from appearing after the pointer
  // has gone.
  StopAllRoutines();
  if (hoverBoxInstance) hoverBoxInstance->Object().SetActive(false);
}

Routine TooltipMouseHoverController::IEShow() {
  co_await Seconds(kShowDelay);
  // The pointer is read after the delay, so the box opens where it is by then; it does not follow
  // later movement.
  hoverBoxInstance->Object().SetScreenPosition(Input::PointerPosition());
  hoverBoxInstance->Object().SetActive(true);
}

void AddHoverTip(PointerTarget& control, std::string title, std::string description) {
  auto& tip = control.Object().Add<TooltipMouseHoverController>();
  tip.elementName = std::move(title);
  tip.description = std::move(description);
  control.onHover.Connect(tip,
                          [&tip](bool over) { over ? tip.OnPointerEnter() : tip.OnPointerExit(); });
}

}  // namespace lunora::meta
