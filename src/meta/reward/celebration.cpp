/*
 * Sets up particle systems for confetti and twinkles as children of the object given. AddPaper
 * holds the look that all the confetti shares, and its callers add the motion: AddSalvo a single
 * burst, AddConfetti a steady rain.
 */
#include "meta/reward/celebration.h"

#include "engine/render/particle_system.h"
#include "engine/resources/resources.h"
#include "foundation/kit/style.h"

namespace lunora::meta::Celebration {
namespace {

ParticleSystem& AddPaper(GameObject& screen, Vec2 anchor, Vec2 offset) {
  auto& paper = screen.AddChild("Confetti", Place::Pinned(anchor, offset)).Add<ParticleSystem>();
  paper.sprites = {Resources::LoadSprite("UI/confetti")};
  paper.colors = {Rgb(0xff5470), Rgb(0xffd54a), Rgb(0x5cc93f),
                  Rgb(0x4cb8ff), Rgb(0xb06cf0), Rgb(0xff9a3c)};
  paper.size = {18, 32};
  paper.startRotation = {0, 360};
  paper.spin = {-220, 220};
  paper.flutter = 1.6f;
  paper.fadeOut = 0.15f;
  return paper;
}

void AddSalvo(GameObject& screen, Vec2 corner, float heading) {
  ParticleSystem& salvo = AddPaper(screen, corner, {0, -20});
  salvo.delay = 0.15f;
  salvo.burst = 80;
  // Spreads 20 degrees to either side of the heading, so 58 gives 38 to 78.
  salvo.angle = {heading - 20, heading + 20};
  salvo.speed = {1100, 3300};
  salvo.drag = 2.4f;
  salvo.gravity = {0, -260};
  salvo.lifetime = {2.4f, 3.4f};
}

}  // namespace

void AddConfetti(GameObject& screen) {
  AddSalvo(screen, Anchor::BottomLeft, 58);
  // The mirror image of the left salvo, as 180 - 58 = 122. Both lean inwards over the screen;
  // change one and the other must follow.
  AddSalvo(screen, Anchor::BottomRight, 122);

  ParticleSystem& rain = AddPaper(screen, Anchor::Top, {0, 40});
  rain.rate = 24;
  rain.duration = 5;
  // The height of 0 makes the rain start from a line, 2500 wide, instead of from a region.
  rain.area = {2500, 0};
  // Centred on 270, which is straight down, with 15 degrees of drift to either side.
  rain.angle = {255, 285};
  rain.speed = {200, 360};
  rain.gravity = {0, -20};
  rain.lifetime = {4, 5};
}

void AddTwinkles(GameObject& parent, const Place& place) {
  auto& twinkles = parent.AddChild("Twinkles", place).Add<ParticleSystem>();
  twinkles.sprites = {Resources::LoadSprite("UI/sparkle")};
  twinkles.colors = {kWhite, Palette::Cream, Palette::Gold};
  twinkles.rate = 7;
  // Takes the size of `place`, so a larger place gets the same number of sparkles, spread more
  // thinly.
  twinkles.area = place.size;
  twinkles.size = {30, 70};
  twinkles.endScale = 0.4f;
  twinkles.spin = {-70, 70};
  twinkles.lifetime = {0.7f, 1.3f};
  twinkles.fadeIn = 0.3f;
}

}  // namespace lunora::meta::Celebration
