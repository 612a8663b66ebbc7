#include "foundation/popups/toast.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/scene/find.h"
#include "engine/scene/templates.h"
#include "foundation/popups/popups.h"
#include "foundation/popups/shown_texts.h"

namespace lunora::inline foundation {
namespace {

const Vec2 kRestingPlace{0, -125};
/// How finely other heights are tried, where the usual one would cover a text.
constexpr float kHeightStep = 10;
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

/// Where the letters of the open popups are on the screen, or of the whole screen while none is
/// open: what is dimmed behind a popup may be covered.
std::vector<Rect> TextsToKeepClear(const GameObject& toast) {
  std::vector<Rect> texts;
  const auto keep = [&](const GameObject& root) {
    std::ranges::copy(ShownTexts(root, &toast), std::back_inserter(texts));
  };
  const std::vector<Popups*> popups = Find::All<Popups>();
  for (const Popups* popup : popups) keep(popup->Object());
  if (popups.empty()) {
    keep(Scenes::Root());
    keep(Scenes::PersistentRoot());
  }
  return texts;
}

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
  Render->position = RestingPlace();
  Render->scale = Vec2(0);

  Tweens::Scale(*Render, 1, kPopSeconds).With(Ease::OutBack);
  Tweens::After(Object(), kPopSeconds, [this] { isClosing_ = false; });
  Tweens::After(Object(), kPopSeconds + kHoldSeconds, [this] { FadeOut(kFadeSeconds); });
}

// At the usual height, unless that covers a text: then at the nearest height that covers none.
Vec2 Toast::RestingPlace() const {
  const std::vector<Rect> texts = TextsToKeepClear(Object());
  const Affine toScreen = Object().LocalToScreen();
  const Rect screen = Object().Parent()->ScreenRect();
  const auto isClear = [&](Vec2 place) {
    const Rect body = toScreen.Bounds(Rect::Around(place, Render->size));
    return body.min.y >= screen.min.y && body.max.y <= screen.max.y &&
           std::ranges::none_of(texts, [&](const Rect& text) { return body.Overlaps(text); });
  };
  const float most = screen.Size().y / toScreen.Vector(Vec2(0, 1)).y;
  for (float shift = 0; shift <= most; shift += kHeightStep) {
    for (const float way : {-1.f, 1.f}) {
      const Vec2 place = kRestingPlace + Vec2(0, way * shift);
      if (isClear(place)) return place;
    }
  }
  return kRestingPlace;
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
