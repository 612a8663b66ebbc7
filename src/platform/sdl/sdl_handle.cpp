/*
 * Gives each SDL object back through its own destroy function, and pairs each successful subsystem
 * start with one stop.
 */
#include "platform/sdl/sdl_handle.h"

#include <SDL.h>

namespace lunora::platform {

void SdlDeleter::operator()(SDL_Renderer* renderer) const {
  SDL_DestroyRenderer(renderer);
}
void SdlDeleter::operator()(SDL_Surface* surface) const {
  SDL_FreeSurface(surface);
}
void SdlDeleter::operator()(SDL_Texture* texture) const {
  SDL_DestroyTexture(texture);
}
void SdlDeleter::operator()(SDL_Window* window) const {
  SDL_DestroyWindow(window);
}

SdlSubsystem::SdlSubsystem(std::uint32_t flag)
    : flag_(flag), running_(SDL_InitSubSystem(flag) == 0) {}

SdlSubsystem::~SdlSubsystem() {
  // SDL counts the starts, so a stop after a failed one could end another user's.
  if (running_) SDL_QuitSubSystem(flag_);
}

}  // namespace lunora::platform
