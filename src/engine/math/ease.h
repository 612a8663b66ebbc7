#pragma once

namespace lunora::inline engine {

/// How a motion gathers and loses speed. `Step` holds its first value until the end.
enum class Ease {
  Linear,
  Step,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InCirc,
  OutCirc,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  InBounce,
  OutBounce,
};

/// How far the motion has come at the fraction `t` of its time: exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

}  // namespace lunora::inline engine
