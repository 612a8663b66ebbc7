#pragma once

#include <cstdint>
#include <optional>

#include "foundation/config/rewards.h"
#include "foundation/kit/my_button.h"
#include "foundation/popups/popups.h"

namespace lunora::meta {

class PrizeWheel;
struct WheelPiece;

/// The lucky wheel. A spin is free once in twelve hours; others cost a cheese, or an ad, of which
/// a day has five. From a spin's press until its prize has been put away, no button works.
class PopupLuckyWheel : public Popup<PopupLuckyWheel> {
 public:
  static constexpr PopupTemplate kTemplate{"Prefabs/LuckyWheel/PopupLuckyWheel",
                                           PopupCanvas::Three};
  /// Seconds from one free spin to the next.
  static constexpr int64_t TOTAL_TIME_COUNTDOWN = 43200;
  /// The clips of `spinEffect`: the buttons make way for the wheel, and come back.
  static constexpr std::string_view GoOut = "GoOut";
  static constexpr std::string_view GoIn = "GoIn";

  Ref<PrizeWheel> wheel;
  Ref<MyButton> spinButton;
  Ref<MyButton> spinButtonAds;
  Ref<MyButton> closeButton;
  Ref<Label> textTimeCountDown;
  Ref<Label> countDownCaption;
  Ref<MyButton> questionButton;
  Ref<GameObject> guidance;
  Ref<Label> textGuidanceTitle;
  Ref<Animator> spinEffect;
  /// The dots on the two spin buttons.
  Ref<GameObject> spinIndicator;
  Ref<GameObject> spinIndicatorAds;
  Ref<Label> watchAdText;

  void InitUI();
  void Disappear(Action onClose = {}) override;
  void SpinWheel();
  void SpinWheelAds();
  void ShowGuidance() { guidance->SetActive(true); }
  void CloseGuidance() { guidance->SetActive(false); }

 private:
  void Start() override;
  void Update() override { Refresh(); }
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { GrantPrizeOwed(); }
  void Refresh();
  /// Clears the stage, spins, and then calls `pay`.
  void BeginSpin(bool forAd, Action pay);
  void OnWheelSpinEnd(const WheelPiece& piece);
  void GrantPrizeOwed();

  /// The prize of a spin that has been paid for.
  std::optional<BonusReward> prizeOwed_;
  bool isSpinning_ = false;
  bool isAdsBtn_ = false;
};

void BuildPopupLuckyWheel(GameObject& object);

}  // namespace lunora::meta
