#include "playtest/monkey.h"

#include <array>
#include <random>

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "playtest/screen_probe.h"

namespace lunora::playtest {
namespace {

enum class Gesture { Control, Tap, Flick, Drag, Hold, Pinch, Back, Type, Pause, Wait };
constexpr std::array kWeights{50, 8, 14, 5, 3, 2, 2, 1, 1, 14};

class Paws {
 public:
  explicit Paws(Driver& driver)
      : driver_(driver),
        generator_(driver.GetOptions().seed + static_cast<unsigned>(Time::Frame())) {}

  void Move() {
    const Vec2 point = Anywhere();
    switch (static_cast<Gesture>(gestures_(generator_))) {
      case Gesture::Control:
        return TapControl();
      case Gesture::Tap:
        return driver_.Tap(point);
      case Gesture::Flick:
        return driver_.Drag(point, point + Direction(Between(0, 360)) * (Screen::Size().y / 10),
                            0.1);
      case Gesture::Drag:
        return driver_.Drag(point, Anywhere(), 0.4);
      case Gesture::Hold:
        return driver_.Hold(point, Between(0.3f, 1));
      case Gesture::Pinch:
        return driver_.Pinch(Between(-300, 300));
      case Gesture::Back:
        return driver_.Press(std::string(Key::Back));
      case Gesture::Type:
        return driver_.Type("7<é\"");
      case Gesture::Wait:
        return driver_.Wait(Between(0, 1.5f));
      case Gesture::Pause:
        driver_.SetFocused(false);
        driver_.Skip(Between(0, 4000));
        return driver_.SetFocused(true);
    }
  }

 private:
  void TapControl() {
    const auto controls = TappableControls();
    if (controls.empty()) return driver_.Wait(0.2);
    const std::size_t chosen =
        std::uniform_int_distribution<std::size_t>(0, controls.size() - 1)(generator_);
    driver_.Tap(controls[chosen]->Object().ScreenRect().Centre());
  }

  float Between(float min, float max) {
    return std::uniform_real_distribution(min, max)(generator_);
  }
  Vec2 Anywhere() { return Screen::Size() * Vec2{Between(0, 1), Between(0, 1)}; }

  Driver& driver_;
  std::mt19937 generator_;
  std::discrete_distribution<int> gestures_{kWeights.begin(), kWeights.end()};
};

}  // namespace

void Monkey(Driver& driver, int count) {
  Paws paws(driver);
  for (int i = 0; i < count; ++i) paws.Move();
}

}  // namespace lunora::playtest
