#pragma once

namespace lunora::inline engine {

/// Frame times do not add up exactly; without this many seconds of grace, a wait or a tween of
/// whole frames could take one more.
inline constexpr double kTimeSlack = 1e-5;

}  // namespace lunora::inline engine
