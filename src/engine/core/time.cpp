/*
 * Reads the running game's Clocks, so a call throws when no Services container exists.
 */
#include "engine/core/time.h"

#include "engine/core/service.h"
#include "engine/device/clock.h"

namespace lunora::inline engine::Time {

double Now() {
  return Service<Clocks>().now;
}
float Delta() {
  return Service<Clocks>().delta;
}
double Real() {
  return Service<Clocks>().real;
}
float RealDelta() {
  return Service<Clocks>().realDelta;
}
long Frame() {
  return Service<Clocks>().frame;
}
float Scale() {
  return Service<Clocks>().scale;
}
void SetScale(float scale) {
  Service<Clocks>().scale = scale;
}
double DeviceUnixSeconds() {
  // Asked of the device rather than of Clocks, so SetScale has no effect on it.
  return Service<Clock>().UnixSeconds();
}

}  // namespace lunora::inline engine::Time
