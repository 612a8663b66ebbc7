#pragma once

#include <array>

#include "foundation/frame/singleton.h"

namespace lunora::match3 {

/// How far from the centre of a bar of `width` the marker for `score` stands, in whole percent of
/// `fullScore`. A level without a full score has its markers at the start.
float StarMarkerX(int score, int fullScore, float width);

/// A score bar with a marker for each star, on an object with a `Slider`.
class ProgressBarScript : public Singleton<ProgressBarScript> {
 public:
  /// The first child of each is the lit star.
  std::array<Ref<GameObject>, 3> stars;

  /// Empties the bar and places the markers.
  void InitBar();
  void Fill(float fraction);

 protected:
  void OnEnable() override;
};

}  // namespace lunora::match3
