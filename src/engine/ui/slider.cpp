/*
 * Turns a pointer position along the track into a fraction and shows it through the fill's anchor.
 */
#include "engine/ui/slider.h"

namespace lunora::inline engine {

void Slider::SetValue(float value) {
  value = std::clamp(value, 0.f, 1.f);
  if (fill) fill->anchorMax.x = value;
  // The new value is stored before the signal, so a listener that reads Value sees it; an
  // unchanged value raises nothing.
  if (std::exchange(value_, value) != value) onValueChanged(value);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Rect track = fill->Parent()->ScreenRect();
  if (track.Size().x > 0) SetValue((event.position.x - track.min.x) / track.Size().x);
}

}  // namespace lunora::inline engine
