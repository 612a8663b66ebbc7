#include "engine/resources/resources.h"
#include "foundation/kit/kit.h"
#include "tutorial/overlay/callout.h"
#include "tutorial/overlay/finger.h"
#include "tutorial/overlay/orders.h"
#include "tutorial/overlay/speech.h"
#include "tutorial/overlay/spotlight.h"
#include "tutorial/overlay/tutorial_step.h"

namespace lunora::tutorial {
namespace {

constexpr float kFogOpacity = 0.5f;

}  // namespace

void BuildTutorialStep(GameObject& object) {
  object.SetPlace(Place::Fill());
  object.Add<Canvas>(Order::kOverlay);
  auto& step = object.Add<TutorialStep>();

  step.popupCover = object.AddChild("popupCover", Place::Fill());
  step.popupCover->Add<Canvas>(Order::kSubject);
  step.popupCover->Add<PointerTarget>();

  Image& fog = Kit::Dimmer(object, "fogBG", kFogOpacity);
  step.fogBG = fog.Object();
  step.fogHighlightBG = object.AddChild("fogHighlightBG", Place::Fill()).Add<Spotlight>();
  step.fogHighlightBG->hole = Resources::LoadSprite("Tutorial/fog_hole");
  step.fogHighlightBG->color = fog.color;

  step.speech = Speech::Create(object);
  step.callout = Callout::Create(object);
  step.fingerTutorial = Finger::Create(object, "fingerTutorial");
}

}  // namespace lunora::tutorial
