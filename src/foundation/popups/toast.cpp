#include "foundation/popups/toast.h"

#include "engine/scene/templates.h"
#include "foundation/popups/popups.h"

namespace lunora::inline foundation {
namespace {

const Vec2 kRestingPlace{0, -125};
const Vec2 kTextMargin{130, 64};
constexpr float kPopSeconds = 0.3f;
constexpr float kHoldSeconds = 0.5f;
constexpr float kFadeSeconds = 0.8f;
constexpr float kDismissedHeight = 300;
constexpr float kDismissSeconds = 0.5f;
constexpr float kDismissFadeSeconds = 0.55f;

struct Current {
  Ref<Toast> toast;
};

}  // namespace

Ref<Toast> Toast::Instance() {
  return Service<Current>().toast;
}

void Toast::Show(std::string content) {
  Ref<Toast>& toast = Service<Current>().toast;
  GameObject* canvas = Popups::CanvasPopup4();
  if (!toast && canvas) toast = Instantiate<Toast>(kTemplatePath, *canvas);
  if (toast) toast->InitUI(std::move(content));
}

void Toast::InitUI(std::string content) {
  Object().MoveToFront();
  // A toast whose tweens were all cancelled would never end, and keep every later one away.
  if (IsStop && Tweens::IsTweening(Object())) return;
  IsStop = isClosing_ = true;
  Object().opacity = 1;
  TxtContent->text = std::move(content);
  Tweens::Cancel(*Render);
  Render->SetActive(true);
  Render->size = TxtContent->TextSize() + kTextMargin;
  Render->position = kRestingPlace;
  Render->scale = Vec2(0);

  Tweens::Scale(*Render, 1, kPopSeconds).With(Ease::OutBack);
  Tweens::After(Object(), kPopSeconds, [this] { isClosing_ = false; });
  Tweens::After(Object(), kPopSeconds + kHoldSeconds, [this] { FadeOut(kFadeSeconds); });
}

void Toast::OnCloseToast() {
  if (Service<PopupState>().IsAnimating || isClosing_) return;
  Tweens::Cancel(Object());
  Tweens::Move(*Render, {0, kDismissedHeight}, kDismissSeconds).With(Ease::InQuint);
  FadeOut(kDismissFadeSeconds);
}

void Toast::FadeOut(float seconds) {
  isClosing_ = true;
  Tweens::Fade(Object(), 0, seconds).With(Ease::InQuint).Then([this] {
    IsStop = false;
    Render->SetActive(false);
  });
}

}  // namespace lunora::inline foundation
