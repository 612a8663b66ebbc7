/*
 * Turns SDL's mouse, finger, key and text events into calls on the game's input state. Mouse and
 * finger positions both end as pixels counted from the lower left: the mouse's are first divided
 * by the window's size in points, while a finger's arrive as fractions. Events of other types are
 * ignored.
 */
#include "platform/sdl/input_events.h"

#include <SDL.h>

#include "engine/render/screen.h"

namespace lunora::platform {
namespace {

constexpr long kMouseFinger = -1;

/// From fractions of the window, counted from its upper left.
Vec2 ToPixels(Vec2 fraction) {
  // SDL counts y downwards, the screen upwards: on 1280 x 720, the fraction (0.25, 0.25) becomes
  // (320, 540).
  return Vec2(fraction.x, 1 - fraction.y) * Screen::Size();
}

std::string NameOf(SDL_Keycode key) {
  // SDL's own names for these two, "AC Back" and "Keypad Enter", would differ from the engine's.
  if (key == SDLK_AC_BACK) return std::string(Key::Back);
  if (key == SDLK_KP_ENTER) return std::string(Key::Enter);
  return SDL_GetKeyName(key);
}

}  // namespace

void FeedInput(const SDL_Event& event, Vec2 points, InputState& input) {
  const auto mouse = [&](const auto& at) { return ToPixels(Vec2(at.x, at.y) / points); };
  const auto finger = [&] { return ToPixels({event.tfinger.x, event.tfinger.y}); };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT)
        input.FingerDown(kMouseFinger, mouse(event.button));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.FingerUp(kMouseFinger, mouse(event.button));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.state & SDL_BUTTON_LMASK) {
        input.FingerMove(kMouseFinger, mouse(event.motion));
      } else {
        input.Hover(mouse(event.motion));
      }
      break;
    case SDL_MOUSEWHEEL:
      input.Wheel(event.wheel.preciseY);
      break;
    case SDL_FINGERDOWN:
      input.FingerDown(event.tfinger.fingerId, finger());
      break;
    case SDL_FINGERMOTION:
      input.FingerMove(event.tfinger.fingerId, finger());
      break;
    case SDL_FINGERUP:
      input.FingerUp(event.tfinger.fingerId, finger());
      break;
    case SDL_KEYDOWN:
      // A held key counts once, except backspace, which goes on deleting.
      if (!event.key.repeat || event.key.keysym.sym == SDLK_BACKSPACE)
        input.KeyDown(NameOf(event.key.keysym.sym));
      break;
    case SDL_KEYUP:
      input.KeyUp(NameOf(event.key.keysym.sym));
      break;
    case SDL_TEXTINPUT:
      input.Type(event.text.text);
      break;
    default:
      break;
  }
}

}  // namespace lunora::platform
