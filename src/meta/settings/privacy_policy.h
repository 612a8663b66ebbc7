#pragma once

#include "engine/core/service.h"
#include "engine/device/system.h"
#include "engine/scene/component.h"
#include "foundation/frame/settings.h"

namespace lunora::meta {

/// Opens the privacy policy in the browser, from any screen that carries it.
class PrivacyPolicy : public Component {
 public:
  void PolicyButton() { Service<System>().OpenLink(Service<Settings>().privacyPolicy); }
};

}  // namespace lunora::meta
