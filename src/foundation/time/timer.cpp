#include "foundation/time/timer.h"

#include "foundation/util/helper.h"

namespace lunora::inline foundation {

void Timer::StartCountdown(double seconds) {
  timeRemain_ = seconds;
  timerText->Object().SetActive(true);
  timerText->text.clear();
  timeRoutine_.Stop();
  const RoutineHandle started = StartRoutine(IETick());
  // One that ran out at once may have had its listeners start the next, which must stay in hand.
  if (started.IsRunning()) timeRoutine_ = started;
}

void Timer::Stop() {
  timeRoutine_.Stop();
  if (fullText.find_first_not_of(" \t\n") == std::string::npos) {
    timerText->Object().SetActive(false);
  } else {
    timerText->text = fullText;
  }
}

Routine Timer::IETick() {
  while (timeRemain_ >= 0) {
    timerText->text = Helper::TimeFormat(timeRemain_);
    remainTime(static_cast<float>(timeRemain_));
    --timeRemain_;
    co_await Seconds(1);
  }
  timeRunOut();
}

void Timer::OnApplicationPause(bool paused) {
  if (paused) {
    if (timeRoutine_.IsRunning()) prePause_ = Helper::CurrentUnixSeconds();
  } else if (const auto pausedAt = std::exchange(prePause_, std::nullopt)) {
    timeRemain_ -= static_cast<double>(Helper::CurrentUnixSeconds() - *pausedAt);
  }
}

}  // namespace lunora::inline foundation
