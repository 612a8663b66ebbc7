#include "tutorial/templates.h"

#include "engine/scene/templates.h"
#include "tutorial/overlay/tutorial_step.h"

namespace lunora::tutorial {

void RegisterTutorialTemplates() {
  Templates::Register(std::string(TutorialStep::kTemplatePath), BuildTutorialStep);
}

}  // namespace lunora::tutorial
