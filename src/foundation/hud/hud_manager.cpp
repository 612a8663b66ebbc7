/*
 * Keeps the top bar in step with the player's record. While the bar is enabled it listens for
 * currency changes and to its timer; hiding it drops these subscriptions, and enabling it reads
 * the currencies afresh. The layout methods switch groups on and off and then, in most cases,
 * activate the bar. Lives take a path of their own: `RecomputeLives` has the player manager work
 * them out and passes `LiveHandle` as the callback, which updates the display and restarts the
 * countdown.
 */
#include "foundation/hud/hud_manager.h"

#include "engine/motion/tween.h"
#include "engine/ui/canvas.h"
#include "foundation/config/game_data_manager.h"
#include "foundation/frame/event_manager.h"
#include "foundation/frame/sorting_layers.h"
#include "foundation/hud/fx_currency.h"
#include "foundation/player/user_data_manager.h"
#include "foundation/util/currency_helper.h"
#include "foundation/util/helper.h"
#include "foundation/util/touch_utils.h"

namespace lunora::inline foundation {
namespace {

constexpr int kMaxFlyingIcons = 20;

UserDataManager& Player() {
  return *UserDataManager::Instance();
}

// The amount must be there and be exactly an `int`: `at` throws on a missing key and `any_cast` on
// any other type, even `long`.
int AmountOf(const EventPayload& payload) {
  return std::any_cast<int>(payload.at(EventManager::kAmount));
}

void Bump(GameObject& icon) {
  // Icons can land faster than a bump takes, so the running one is dropped and the scale starts
  // again from 1.25.
  Tweens::Cancel(icon);
  icon.scale = Vec2(1.25f);
  Tweens::Scale(icon, 1, 0.18f).With(Ease::OutQuad);
}

/// A gain flies into the counter, which keeps its old number until then; a loss shows at once.
void ShowChange(int amount, RewardType type, GameObject& icon, GameObject& counter,
                Action refresh) {
  if (amount <= 0) return refresh();
  // A gain of 35 sends 20 icons, and a gain of 3 sends 3. `refresh` reads the record when it runs,
  // so the counter shows the total of that moment, not the old number plus `amount`.
  FxCurrency::Show({.start = Utils::CenterPosition(),
                    .target = counter,
                    .end = icon.ScreenPosition(),
                    .type = type,
                    .quantity = std::min(amount, kMaxFlyingIcons),
                    .onCollideFx = [icon = Ref(icon)] { Bump(*icon); },
                    .onFinish = std::move(refresh)});
}

}  // namespace

void HUDManager::Awake() {
  Singleton::Awake();
  Hide();
}

void HUDManager::OnEnable() {
  const auto listen = [this](EventName event, EventManager::Listener listener) {
    subscriptions_.push_back(EventManager::StartListening(event, std::move(listener)));
  };
  listen(EventName::UserChangeGold, [this](const EventPayload& change) {
    ShowChange(AmountOf(change), RewardType::Gold, *goldIcon, GetGoldTransform(),
               [this] { SetGoldText(); });
  });
  listen(EventName::UserChangeStar, [this](const EventPayload& change) {
    // The group is hidden while the player has no stars, so it must appear before icons fly to it.
    // `SetStarText` settles its visibility afterwards.
    starComponent->SetActive(true);
    ShowChange(AmountOf(change), RewardType::Star, *starIcon, GetStarTransform(),
               [this] { SetStarText(); });
  });
  // Cheese does not fly: the amount is ignored and the number changes at once.
  listen(EventName::UserChangeCheese, [this](const EventPayload&) { SetCheeseText(); });
  subscriptions_.push_back(timer->timeRunOut.Connect([this] { RecomputeLives(); }));
  // The record keeps the seconds that are left, and `LiveHandle` resumes the countdown from them.
  subscriptions_.push_back(timer->remainTime.Connect(
      [](float seconds) { Player().UserData.liveRecoveryTimeRemain = seconds; }));

  // The bar hears of no change while it is hidden.
  SetGoldText();
  SetStarText();
  SetCheeseText();
}

void HUDManager::OnDisable() {
  // Dropping the subscriptions ends the listening. If they stayed, the next `OnEnable` would add a
  // second set and each gain would fly twice.
  subscriptions_.clear();
}

void HUDManager::Show() {
  ShowAll();
  // `ShowAll` has just switched the cheese on, so this must come after it.
  cheeseComponent->SetActive(false);
  horizontalLayout->align = Anchor::TopRight;
  ShowUp();
  SetStarText();
}

void HUDManager::ShowShop() {
  HideAll();
  cheeseComponent->SetActive(false);
  horizontalLayout->align = Anchor::TopLeft;
  Object().SetActive(true);
}

void HUDManager::ShowWin() {
  HideAll();
  cheeseComponent->SetActive(false);
  goldComponent->SetActive(true);
  Object().SetActive(true);
}

void HUDManager::ShowLuckyWheel() {
  ShowWin();
  // Must follow `ShowWin`, which hides the cheese.
  cheeseComponent->SetActive(true);
}

void HUDManager::ShowUp() {
  Object().SetActive(true);
  SetGoldText();
  // The countdown stood still while the bar was hidden.
  RecomputeLives();
}

void HUDManager::Hide() {
  Object().SetActive(false);
}

void HUDManager::ShowAll() {
  SetControlsShown(true);
  cheeseComponent->SetActive(true);
  goldComponent->SetActive(true);
}

void HUDManager::HideAll() {
  SetControlsShown(false);
}

// Switches groups only; whether the bar itself is active stays as it was.
void HUDManager::ShowStar() {
  HideAll();
  cheeseComponent->SetActive(false);
  goldComponent->SetActive(false);
  starComponent->SetActive(true);
}

// With its controls the bar sorts at order 1, below the popups at 3 and 5; without them it sorts
// at 7, above both.
void HUDManager::SetControlsShown(bool shown) {
  heartComponent->SetActive(shown);
  settingComponent->SetActive(shown);
  // Without its controls the bar serves a popup, and must be read over that one's backdrop.
  Object().Get<Canvas>()->sorting = shown ? CanvasSorting::kHud : CanvasSorting::kHudOverPopups;
}

void HUDManager::RecomputeLives() {
  Player().CalculateLiveRecoveryTime([this] { LiveHandle(); });
}

void HUDManager::LiveHandle() {
  // A hidden bar cannot count, and catches up when it is shown.
  if (!Object().IsActive()) return;
  const GameConfigSO& config = GameDataManager::Instance()->GameConfig;
  UserDataOOP& record = Player().UserData;
  const bool unlimited = Player().IsUnlimitedLives();
  unlimitedLive->SetActive(unlimited);
  if (unlimited) {
    // `unlimitedLive` is an end time in Unix seconds: an end at 1000, seen at 940, counts down
    // from 60. The number of lives can stay stale, as it is covered.
    return timer->StartCountdown(record.unlimitedLive - Helper::CurrentUnixSeconds());
  }

  // Only the display is clamped: with a total of 5, a record of 7 lives shows 5 and keeps its 7.
  livesTxt->text = std::to_string(std::clamp(record.lives, 0, config.totalLiveDefault));
  const bool full = record.lives >= config.totalLiveDefault;
  // Full lives or a spent countdown set the wait back to its whole length, so the next life lost
  // starts a full one. With lives missing and 12.5 seconds left, the countdown goes on from 12.5.
  if (full || record.liveRecoveryTimeRemain <= 0) {
    record.liveRecoveryTimeRemain = static_cast<float>(config.liveRecoveryTime);
  }
  if (full) {
    timer->Stop();
  } else {
    timer->StartCountdown(record.liveRecoveryTimeRemain);
  }
}

void HUDManager::SetGoldText() {
  _userGoldTxt->text = CurrencyHelper::ConvertToThousandString(Player().Gold());
}

void HUDManager::SetStarText() {
  _userStarTxt->text = CurrencyHelper::ConvertToThousandString(Player().Star());
  starComponent->SetActive(Player().Star() != 0);
}

void HUDManager::SetCheeseText() {
  _userCheeseTxt->text = CurrencyHelper::ConvertToThousandString(Player().UserData.cheese);
}

void HUDManager::OnSettingButtonClicked() {
  Service<HudEvents>().settingsClicked();
}

void HUDManager::MockAddGold(int value) {
  Player().AddGold(value);
}

void HUDManager::MockAddStar(int value) {
  Player().AddStar(value);
}

void HUDManager::MockAddCheese(int value) {
  Player().AddCheese(value);
}

Vec2 HUDManager::CenterPosition() const {
  return Utils::CenterPosition();
}

}  // namespace lunora::inline foundation
