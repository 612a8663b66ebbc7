#pragma once

#include <string>

namespace lunora::inline engine {

/// What the device is, and its small services.
class System {
 public:
  virtual ~System() = default;

  /// The same for every run of this installation.
  virtual std::string DeviceId() = 0;
  virtual std::string DeviceName() const = 0;
  virtual std::string AppVersion() const = 0;

  /// Throws when that fails.
  virtual void SetClipboard(const std::string& text) = 0;
  /// Shows a web page in the browser.
  virtual void OpenLink(const std::string& url) = 0;
  /// One light pulse, where there is something to feel it with.
  virtual void Vibrate() = 0;
};

}  // namespace lunora::inline engine
