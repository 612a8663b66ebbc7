#pragma once

namespace lunora::inline engine {

/// The runtime's clocks. The engine moves them; the game reads them through `Time`.
struct Clocks {
  double now = 0;
  double real = 0;
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  long frame = 0;
};

namespace Time {

inline constexpr float kFixedStep = 0.02f;

/// Game seconds since the start. They follow `Scale` and stand still while the app is paused.
double Now();

/// The game seconds that this frame covers; `kFixedStep` inside a fixed step.
float Delta();

/// Real seconds since the start, pauses included.
double Real();

/// The real seconds that this frame covers.
float RealDelta();

long Frame();

float Scale();
void SetScale(float scale);

/// The device's own clock, in Unix seconds.
double DeviceUnixSeconds();

}  // namespace Time
}  // namespace lunora::inline engine
