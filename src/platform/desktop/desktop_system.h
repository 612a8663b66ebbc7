#pragma once

#include "engine/device/system.h"

namespace lunora::platform {

/// A Linux desktop.
class DesktopSystem : public System {
 public:
  /// A random id that is kept in the data folder, so that it tells nothing about the machine.
  std::string DeviceId() override;
  std::string DeviceName() const override;
  std::string AppVersion() const override;

  void SetClipboard(const std::string& text) override;
  void OpenLink(const std::string& url) override;
  void Vibrate() override;

 private:
  std::string deviceId_;
};

}  // namespace lunora::platform
