#pragma once

namespace lunora::inline engine {

/// Why the game is paused, if it is: the inside of `Application`.
class AppState {
 public:
  bool wantsToQuit = false;

  bool IsFocused() const { return focused_; }
  bool IsPaused() const { return !focused_ || covered_; }
  void SetFocused(bool focused) { Change(focused_, focused); }
  void SetCovered(bool covered) { Change(covered_, covered); }

 private:
  void Change(bool& reason, bool value);

  bool focused_ = true;
  bool covered_ = false;
};

}  // namespace lunora::inline engine
