#pragma once

#include "online/network/network_manager.h"

namespace lunora::online {

/// A debugging aid: bound to a button, it puts the player's notifications into the log.
class TestAPI : public Component {
 public:
  void TestAPIByClick() { NetworkManager::Instance()->CallAPIGetNotification({}); }
};

}  // namespace lunora::online
