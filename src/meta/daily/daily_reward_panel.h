#pragma once

#include <string_view>

#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "foundation/kit/my_button.h"
#include "meta/daily/daily_rules.h"

namespace lunora::meta {

struct RewardDisplayItem;

/// The button that a day's gift box is.
class DailyBox : public MyButton {
 public:
  void Init(Action callback) { callback_ = std::move(callback); }
  void Opening() {
    if (callback_) callback_();
  }

 private:
  Action callback_;
};

/// One day of the calendar. Only today's box can be tapped, and its pack is granted only once the
/// back-end has accepted the claim.
class DailyRewardPanel : public Component {
 public:
  /// The clips of `boxAnim`: at rest, begging to be tapped, bursting open, and empty.
  static constexpr std::string_view kStill = "Still";
  static constexpr std::string_view kShake = "Shake";
  static constexpr std::string_view kOpen = "Open";
  static constexpr std::string_view kOpened = "BoxOpened";
  /// The clip of `bannerAnim` for today; for other days it is `kStill`.
  static constexpr std::string_view kIsCurrentDay = "IsCurrentDay";

  Ref<Animator> boxAnim;
  Ref<DailyBox> dailyBox;
  Ref<Animator> bannerAnim;
  Ref<GameObject> borderSelected;
  Ref<GameObject> glow;
  Ref<Image> dailyRewardPanel;
  /// The panel's picture for today, and for the other days.
  SpritePtr background;
  SpritePtr plainBackground;
  Ref<GameObject> message;
  /// Lines up what the box holds.
  Ref<GameObject> contents;
  DailyRewardPack pack;

  void Init(DailyBoxStatus status, const DailyRewardPack& dayPack);
  /// Claims the day.
  void Opening();

 private:
  void ShowStatus(DailyBoxStatus status);
  void OnClaimed();
};

/// Makes `card` the panel of `day`, counted from 0. The grand one has room for a larger box.
DailyRewardPanel& BuildDailyRewardPanel(GameObject& card, int day, bool grand);

/// Fills a panel's `contents`, squeezing the things together where they are many.
void ShowDailyContents(GameObject& contents, const std::vector<RewardDisplayItem>& items);

}  // namespace lunora::meta
