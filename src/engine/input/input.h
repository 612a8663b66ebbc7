#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/math/vec.h"

namespace lunora::inline engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger, or the mouse with its button held, in pixels from the screen's lower left.
struct Touch {
  long id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  /// How far it has come since the last frame.
  Vec2 delta{0};
};

/// Keys go by the name on them: "A", "F2", "Space".
namespace Key {
inline constexpr std::string_view Back = "Escape";
inline constexpr std::string_view Enter = "Return";
inline constexpr std::string_view Backspace = "Backspace";
}  // namespace Key

/// What the player does in this frame. However short a tap is, it begins in one frame and ends in a
/// later one.
namespace Input {

/// Oldest first.
std::span<const Touch> Touches();

/// The pointer is the first finger: it came down in this frame, is down, or lifted in this frame.
bool PointerDown();
bool PointerHeld();
bool PointerUp();
/// Where the pointer is, or was last.
Vec2 PointerPosition();
/// Whether a `PointerTarget` lies under the pointer.
bool PointerOverUi();

/// How many pixels two fingers moved apart in this frame. The mouse wheel counts too, unless a
/// scroll view took it.
float Pinch();

bool KeyDown(std::string_view key);
bool KeyHeld(std::string_view key);
bool KeyUp(std::string_view key);
/// The text typed in this frame, as UTF-8.
const std::string& Typed();

}  // namespace Input
}  // namespace lunora::inline engine
