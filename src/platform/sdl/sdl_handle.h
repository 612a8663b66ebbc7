/*
 * Ties SDL's objects and subsystems to C++ lifetimes, so that they are released on every way out
 * of a scope, exceptions included.
 */
#pragma once

#include <cstdint>
#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace lunora::platform {

// The pointer's type picks the overload, so one deleter serves every SdlPtr.
struct SdlDeleter {
  void operator()(SDL_Renderer* renderer) const;
  void operator()(SDL_Surface* surface) const;
  void operator()(SDL_Texture* texture) const;
  void operator()(SDL_Window* window) const;
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// Keeps one of SDL's subsystems going, if it could be started.
class SdlSubsystem {
 public:
  explicit SdlSubsystem(std::uint32_t flag);
  ~SdlSubsystem();
  // A copy would stop the subsystem a second time for a single start.
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;

  bool IsRunning() const { return running_; }

 private:
  std::uint32_t flag_;
  bool running_;
};

}  // namespace lunora::platform
