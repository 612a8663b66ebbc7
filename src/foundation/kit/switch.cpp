/*
 * Turns a setting's state into sprites and lettering. `AddSwitchFace` applies them once, when
 * building; the returned references let the caller restyle the parts on a later change.
 */
#include "foundation/kit/switch.h"

#include <fmt/format.h>

namespace lunora::inline foundation::Kit {

Place SwitchPlace(int column, float y) {
  // Columns 330 apart with switches 300 wide leave gaps of 30.
  return Place::At({330.f * static_cast<float>(column), y}, {300, 146});
}

std::string SwitchGlyph(std::string_view setting, bool on) {
  // The setting is part of the resource path: "music" gives "UI/glyph_music" or
  // "UI/glyph_music_off".
  return on ? fmt::format("UI/glyph_{}", setting) : fmt::format("UI/glyph_{}_off", setting);
}

TextStyle SwitchLettering(bool on) {
  return on ? Lettering::Outlined(42, Palette::DarkGreen) : Lettering::Ink(42).Colored(Rgb(0));
}

SwitchFace AddSwitchFace(GameObject& parent, std::string name, const Place& place,
                         std::string_view setting, std::string caption, bool on) {
  Image& plate =
      Picture(parent, std::move(name), on ? "UI/button_green" : "UI/button_cream", place);
  return {plate,
          Picture(plate.Object(), "glyph", SwitchGlyph(setting, on),
                  Place::Pinned(Anchor::Left, {66, 8}, Vec2(84))),
          Text(plate.Object(), "caption", std::move(caption), Place::Fill({110, 10, 20, 26}),
               SwitchLettering(on))};
}

}  // namespace lunora::inline foundation::Kit
