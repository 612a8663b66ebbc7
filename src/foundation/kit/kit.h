#pragma once

#include <string>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/kit/my_button.h"
#include "foundation/kit/style.h"

/// The widgets that every screen is made of. Each function adds one child, `name`, to `parent`.
/// Sprites go by resource path; an empty path is no sprite yet.
namespace lunora::inline foundation::Kit {

enum class Tone { Green, Blue, Red, Orange, Purple, Cream };

/// A picture without a size takes its sprite's.
Image& Picture(GameObject& parent, std::string name, std::string_view sprite, const Place& place);

/// A picture that covers its parent whatever the window's shape.
Image& Backdrop(GameObject& parent, std::string name, std::string_view sprite);

/// A translucent sheet over all of its parent, which stops touches.
Image& Dimmer(GameObject& parent, std::string name, float opacity = 0.66f);

Label& Text(GameObject& parent, std::string name, std::string text, const Place& place,
            const TextStyle& style);

/// A button with a lip and a caption, which may be rich text.
MyButton& TextButton(GameObject& parent, std::string name, std::string text, const Place& place,
                     Tone tone = Tone::Green);

/// A button with a lip and an icon; a `caption` sits over its lower edge.
MyButton& IconButton(GameObject& parent, std::string name, std::string_view icon,
                     const Place& place, Tone tone = Tone::Cream, std::string caption = {});

/// A button that is just a picture; a `caption` sits over its lower edge.
MyButton& PictureButton(GameObject& parent, std::string name, std::string_view sprite,
                        const Place& place, std::string caption = {});

/// Gives a button with a lip, and its caption, another tone.
void Retone(MyButton& button, Tone tone);

/// A ribbon with a title on it. The label's object is the ribbon's child.
Label& Ribbon(GameObject& parent, std::string name, std::string title, const Place& place);

/// A round badge with a number on it. The label's object is the badge's child.
Label& CountBadge(GameObject& parent, std::string name, const Place& place,
                  std::string_view sprite = "UI/badge_green");

/// A cream pill with an icon over its left end. The label's object is the pill's child.
Label& Counter(GameObject& parent, std::string name, std::string_view icon, const Place& place);

/// Slowly turning rays, to stand behind a prize.
Image& Rays(GameObject& parent, std::string name, const Place& place);

}  // namespace lunora::inline foundation::Kit
