/*
 * Plays bursts of reward icons on a popup canvas. Both entry points lead to `Play`, which picks or
 * makes an effect and starts `IESpawn`; that sets off one `IEFly` per frame, and each of these
 * carries a single icon from burst to landing. Bursts that share an effect also share its start
 * point and its count of icons in flight, and the landing that brings the count to 0 destroys the
 * effect.
 */
#include "foundation/hud/fx_currency.h"

#include <random>

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/motion/tween.h"
#include "engine/resources/resources.h"
#include "engine/scene/pool.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/audio/sounds.h"
#include "foundation/frame/sorting_layers.h"
#include "foundation/popups/popups.h"

namespace lunora::inline foundation {
namespace {

constexpr float kBurstSeconds = 0.15f;
const Vec2 kBurstReach{-200, 200};
/// The least and the most seconds that an icon hangs after the burst, and then flies.
const Vec2 kHangSeconds{0.1f, 1};
const Vec2 kFlightSeconds{0.4f, 0.7f};
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.15f;
constexpr float kIconSize = 96;

struct NewestEffect {
  Ref<FxCurrency> effect;
};

// Draws evenly between `x` and `y`, so `x` must not be the greater.
float Within(Vec2 range) {
  return std::uniform_real_distribution(range.x, range.y)(Random::Cosmetic());
}

std::string_view IconOf(RewardType type) {
  switch (type) {
    case RewardType::Star:
      return "Icons/star";
    case RewardType::Exp:
      return "Icons/trophy";
    case RewardType::Furniture:
      return "Icons/storage";
    default:
      return "Icons/coin";
  }
}

}  // namespace

void FxCurrency::Show(Flight flight) {
  Play(nullptr, std::move(flight));
}

void FxCurrency::ShowMid(Flight flight) {
  // Without a target `IEFly` heads for `end`.
  flight.target = nullptr;
  Play(Service<NewestEffect>().effect, std::move(flight));
}

void FxCurrency::Play(Ref<FxCurrency> effect, Flight flight) {
  Audio::Play(Sounds::Sfx_Collect_Claim);
  GameObject* canvas = Popups::CanvasPopup4();
  // `onFinish` still runs when nothing can fly, because callers such as the top bar refresh their
  // number in it.
  if (!canvas || flight.value <= 0 || flight.quantity <= 0) {
    if (flight.onFinish) flight.onFinish();
    return;
  }
  if (!effect) effect = Instantiate<FxCurrency>(kTemplatePath, *canvas);
  Service<NewestEffect>().effect = effect;
  effect->SetStartPos(flight.start);
  effect->StartRoutine(effect->IESpawn(std::move(flight)));
}

Routine FxCurrency::IESpawn(Flight flight) {
  // The whole burst is counted before its first icon leaves. Counting them one by one could reach
  // 0 early and destroy the effect with icons still to come.
  inFlight_ += flight.quantity;
  for (int left = flight.quantity; left > 0; --left) {
    // The last icon to leave need not be the last to land: each takes between 0.65 (0.15 + 0.1 +
    // 0.4) and 1.85 (0.15 + 1 + 0.7) seconds, at random.
    StartRoutine(IEFly(flight, left == 1));
    co_await NextFrame();
  }
}

Routine FxCurrency::IEFly(Flight flight, bool isLast) {
  GameObject& icon = *Pool::Spawn(kIconTemplatePath, Object());
  icon.Get<Image>()->sprite = Resources::LoadSprite(IconOf(flight.type));
  icon.SetScreenPosition(start_);
  const Vec2 scatter{Within(kBurstReach), Within(kBurstReach)};
  Tweens::Fade(icon, 1, kBurstSeconds);
  Tweens::Move(icon, icon.position + scatter, kBurstSeconds).With(Ease::OutQuad);
  co_await Seconds(kBurstSeconds + Within(kHangSeconds));

  // The target's position is read anew at each step, so the icons still arrive if the counter
  // moves in mid-flight. `from` is fixed where the burst left the icon.
  const auto approach = [&icon, from = icon.ScreenPosition(), target = flight.target,
                         end = flight.end](float way) {
    icon.SetScreenPosition(Lerp(from, target ? target->ScreenPosition() : end, way));
  };
  const Tween flying =
      Tweens::Value(icon, 0, 1, Within(kFlightSeconds), approach).With(Ease::InSine);
  while (flying.IsRunning()) co_await NextFrame();

  Pool::Despawn(icon);
  if (flight.onCollideFx) flight.onCollideFx();
  if (isLast && flight.onFinish) flight.onFinish();
  // Whatever is active on a popup canvas counts as an open popup for those who wait their turn.
  if (--inFlight_ == 0) Object().Destroy();
}

void FxCurrency::Scale() {
  Tweens::Scale(Object(), kPulseScale, kPulseSeconds).PingPong(1);
}

void BuildFxCurrency(GameObject& object) {
  object.Add<Canvas>(CanvasSorting::kFlyingCurrency);
  object.Add<FxCurrency>();
}

void BuildFxCurrencyIcon(GameObject& object) {
  object.size = Vec2(kIconSize);
  // Starts invisible; the fade in `IEFly` brings it in.
  object.opacity = 0;
  object.Add<Image>();
}

}  // namespace lunora::inline foundation
