/*
 * Puts the heroine into a popup, with a sprite and a looping motion chosen by mood. Each motion
 * function adds its tracks to the clip it is given, and every track ends on the value it began
 * with, so the loop has no jump.
 */
#include "match3/popups/heroine.h"

#include "foundation/kit/kit.h"

namespace lunora::match3 {
namespace {

void Breathe(Clip& clip, GameObject& figure) {
  clip.Animate(figure, Property::ScaleY, {{0, 1}, {1.3f, 1.02f}, {2.6f, 1}})
      .Animate(figure, Property::Rotation, {{0, -1}, {1.3f, 1}, {2.6f, -1}});
}

void Hop(Clip& clip, GameObject& figure) {
  clip.Animate(
          figure, Property::Y,
          {{0, 0}, {0.15f, 0}, {0.42f, 90, Ease::OutQuad}, {0.69f, 0, Ease::InQuad}, {1.1f, 0}})
      .Animate(figure, Property::ScaleY,
               {{0, 1}, {0.15f, 0.92f}, {0.3f, 1.05f}, {0.66f, 1}, {0.78f, 0.94f}, {0.95f, 1}})
      .Animate(figure, Property::Rotation, {{0, 0}, {0.42f, 5}, {0.8f, -2}, {1.1f, 0}});
}

void Sigh(Clip& clip, GameObject& figure) {
  clip.Animate(figure, Property::ScaleY, {{0, 0.97f}, {1.4f, 1}, {2, 0.96f}, {3.4f, 0.97f}})
      .Animate(figure, Property::Rotation, {{0, -2}, {1.4f, 0}, {2, -3}, {3.4f, -2}});
}

struct Pose {
  std::string_view sprite;
  void (*animate)(Clip&, GameObject&);
};

// Indexed by `Mood`, so the order must match the enum: `Sad` is 2 and picks `Sigh`.
constexpr Pose kPoses[] = {
    {"Heroine/lunoria", Breathe}, {"Heroine/lunoria_happy", Hop}, {"Heroine/lunoria_sad", Sigh}};

}  // namespace

void AddHeroine(GameObject& panel, Mood mood) {
  const Pose& pose = kPoses[static_cast<int>(mood)];
  // Added to the current position, so a second call on the same panel would shift it again.
  panel.position.x += 110;
  // The spot holds the corner offset, which lets the figure's `Y` keys count from 0.
  GameObject& spot = panel.AddChild("Lunoria", Place::Pinned(Anchor::BottomLeft, {-150, -30}));
  GameObject& figure = Kit::Picture(spot, "Figure", pose.sprite, {}).Object();
  // Scaling from the bottom keeps her feet in place.
  figure.pivot = Anchor::Bottom;

  auto& animator = figure.Add<Animator>();
  animator.idle = "idle";
  pose.animate(animator.Define(animator.idle).Loop(), figure);
}

}  // namespace lunora::match3
