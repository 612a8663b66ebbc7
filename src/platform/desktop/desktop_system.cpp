/*
 * Answers the game's questions about the device with SDL and POSIX calls. The device id is made
 * once and kept in the data folder, so later runs find the same one; the other answers are fetched
 * at each call.
 */
#include "platform/desktop/desktop_system.h"

#include <SDL.h>
#include <unistd.h>

#include <array>
#include <random>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/device/storage.h"
#include "platform/sdl/rumble.h"

namespace lunora::platform {

std::string DesktopSystem::DeviceId() {
  if (!deviceId_.empty()) return deviceId_;
  Storage& storage = Service<Storage>();
  const auto file = storage.DataFolder() / "device-id";
  // A missing file and an empty one are treated alike, and both lead to a new id.
  deviceId_ = storage.Read(file).value_or("");
  if (deviceId_.empty()) {
    std::random_device random;
    // Four 32-bit numbers padded to eight digits, 0x1f becoming "0000001f", so the id has 32
    // digits.
    deviceId_ = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    storage.Write(file, deviceId_);
  }
  return deviceId_;
}

std::string DesktopSystem::DeviceName() const {
  // Zeroed and offered one byte short, so that a name cut off at the end is still terminated.
  std::array<char, 256> name{};
  return gethostname(name.data(), name.size() - 1) == 0 ? name.data() : "Desktop";
}

std::string DesktopSystem::AppVersion() const {
  return LUNORA_VERSION;
}

void DesktopSystem::SetClipboard(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) throw std::runtime_error(SDL_GetError());
}

void DesktopSystem::OpenLink(const std::string& url) {
  // The desktop would just as readily open a file or run a handler of some other scheme.
  if (!url.starts_with("https://") && !url.starts_with("http://")) {
    return Log::Warn("Not a web address: {}", url);
  }
  // A link that will not open is only logged, whereas a failed copy to the clipboard throws.
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warn("Cannot open {}: {}", url, SDL_GetError());
}

void DesktopSystem::Vibrate() {
  Service<Rumble>().Pulse();
}

}  // namespace lunora::platform
