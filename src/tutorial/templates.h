#pragma once

namespace lunora::tutorial {

void RegisterTutorialTemplates();

}  // namespace lunora::tutorial
