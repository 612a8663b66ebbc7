#pragma once

#include "engine/text/text_style.h"

namespace lunora::inline foundation {

/// The game's colours.
namespace Palette {
inline const Color Ink = Rgb(0x472925);
inline const Color Cream = Rgb(0xffedbc);
inline const Color Paper = Rgb(0xfff4d6);
inline const Color Wood = Rgb(0xc9793c);
inline const Color Plum = Rgb(0x3b1740);
inline const Color Gold = Rgb(0xffd54a);
inline const Color DarkGreen = Rgb(0x266b17);
inline const Color DarkRed = Rgb(0x8e1730);
}  // namespace Palette

/// The game's two ways of setting text. Nothing is smaller than 30.
namespace Lettering {

/// Dark, for paper and cream.
inline TextStyle Ink(float size) {
  return {.size = size, .color = Palette::Ink};
}

/// White with an outline, for anything else.
inline TextStyle Outlined(float size, Color outline = Palette::Plum) {
  return {.size = size, .outline = 0.11f, .outlineColor = outline};
}

}  // namespace Lettering
}  // namespace lunora::inline foundation
