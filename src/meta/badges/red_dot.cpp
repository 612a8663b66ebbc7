/*
 * Builds the badge picture, which swells to 1.2 and back without end and stays hidden until its
 * owner activates it.
 */
#include "meta/badges/red_dot.h"

#include "engine/motion/tween.h"
#include "foundation/kit/kit.h"

namespace lunora::meta {

GameObject& AddRedDot(GameObject& button, std::string name) {
  GameObject& dot = Kit::Picture(button, std::move(name), "UI/badge_red",
                                 Place::Pinned(Anchor::TopRight, {-14, -14}, {46, 46}))
                        .Object();
  Tweens::Scale(dot, 1.2f, 0.6f).With(Ease::InOutSine).PingPong();
  dot.SetActive(false);
  return dot;
}

}  // namespace lunora::meta
