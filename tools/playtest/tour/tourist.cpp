/*
 * Adds to the driver the steps the legs are written in: tap and wait, take a picture, or both,
 * with the flaws of each pictured screen noted under its name.
 */
#include "playtest/tour/tourist.h"

#include <fmt/format.h>

#include "playtest/tour/legibility.h"

namespace lunora::playtest {
namespace {

/// A popup refuses to open within a tenth of a second of the last.
constexpr double kSecondsBetweenTaps = 0.4;

}  // namespace

void Tourist::Follow(std::initializer_list<std::string_view> buttons) {
  for (const std::string_view button : buttons) {
    Until(button);
    Tap(button);
    Wait(kSecondsBetweenTaps);
  }
}

void Tourist::TapAside() {
  // A fixed point, so unlike Follow this waits for no button first.
  Tap(Vec2(4));
  Wait(kSecondsBetweenTaps);
}

void Tourist::Picture(const std::string& name, double seconds) {
  Wait(seconds);
  Shot(folder_ / (name + ".png"));
  pictures_.push_back(name);
  // Nothing runs between the shot and this check, so the flaws are those of the saved picture.
  for (const std::string& flaw : LegibilityFlaws())
    flaws_.push_back(fmt::format("{}: {}", name, flaw));
}

void Tourist::Visit(std::string_view button, const std::string& name, double seconds) {
  // The pause after the tap comes on top: with the default, the picture is taken 0.4 + 0.8 = 1.2
  // seconds after it.
  Follow({button});
  Picture(name, seconds);
}

}  // namespace lunora::playtest
