/*
 * Lays out a fixed page from the kit's widgets: ribbon, three rows, button. The caller gets
 * references to the heading and the button, to retitle the one and connect to the other.
 */
#include "foundation/kit/help_page.h"

namespace lunora::inline foundation::Kit {

Help HelpPage(GameObject& parent, std::string title, std::span<const HelpRule, 3> rules,
              std::string button) {
  GameObject& page = Picture(parent, "Page", "UI/panel", Place::At({0, -20}, {1140, 800})).Object();
  Label& heading =
      Ribbon(page, "ribbon", std::move(title), Place::Pinned(Anchor::Top, {0, -10}, {680, 130}));
  // Rows are centred at 215, 63 and -89; being 136 high and 152 apart, they leave gaps of 16.
  float y = 215;
  for (const auto& [icon, text] : rules) {
    GameObject& row = Picture(page, "Rule", "UI/inset", Place::At({0, y}, {1010, 136})).Object();
    Picture(row, "Icon", icon, Place::Pinned(Anchor::Left, {84, 0}, {112, 112}));
    Text(row, "Text", std::string(text), Place::At({70, 0}, {830, 120}),
         Lettering::Ink(40).Aligned(Anchor::Left).Wrapped());
    y -= 152;
  }
  return {heading, TextButton(page, std::move(button), "Got it", Place::At({0, -258}, {360, 130}))};
}

}  // namespace lunora::inline foundation::Kit
