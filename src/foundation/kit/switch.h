#pragma once

#include "foundation/kit/kit.h"

/// The look that the settings' switches have wherever they appear: green while on, and cream with a
/// struck-out glyph while off.
namespace lunora::inline foundation::Kit {

/// The place of a row's left (-1), middle (0) or right (1) switch.
Place SwitchPlace(int column, float y);

/// "music", "sound" or "vibration".
std::string SwitchGlyph(std::string_view setting, bool on);

TextStyle SwitchLettering(bool on);

struct SwitchFace {
  Image& plate;
  Image& glyph;
  Label& caption;
};

SwitchFace AddSwitchFace(GameObject& parent, std::string name, const Place& place,
                         std::string_view setting, std::string caption, bool on);

}  // namespace lunora::inline foundation::Kit
