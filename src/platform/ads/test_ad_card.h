#pragma once

#include <functional>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lunora::platform {

/// What the stand-in networks show for an ad: a card over the paused game, which counts down and
/// can be skipped.
class TestAdCard : public Component {
 public:
  static constexpr float kSeconds = 5;

  /// Gets whether the card was watched to its end.
  using Ending = std::function<void(bool watched)>;

  /// Pauses the game behind a new card. At its end `beforeResume` runs, the game resumes, and
  /// `afterResume` runs.
  static void Show(const std::string& source, Ending beforeResume, Ending afterResume);

 private:
  void LayOut(const std::string& source);
  void Update() override;
  void End(bool watched);

  Ref<Label> countdown_;
  Ref<GameObject> progress_;
  Ref<GameObject> poster_;
  float shownFor_ = 0;
  Ending beforeResume_;
  Ending afterResume_;
};

}  // namespace lunora::platform
