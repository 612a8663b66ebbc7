/*
 * Builds the hidden note with a chevron that slides 12 units to and fro, from 22 to 34; whoever
 * owns the note switches it on when a tap leads on.
 */
#include "tutorial/overlay/next_marker.h"

#include "engine/motion/tween.h"
#include "foundation/kit/kit.h"

namespace lunora::tutorial {

GameObject& AddNextMarker(GameObject& parent, const Place& place, const TextStyle& style) {
  GameObject& marker = Kit::Text(parent, "dialogueNext", "Tap to continue", place, style).Object();
  GameObject& chevron =
      Kit::Picture(marker, "chevron", "Tutorial/next", Place::Pinned(Anchor::Right, {22, 0}))
          .Object();
  Tweens::Move(chevron, {34, 0}, 0.4f).With(Ease::InOutSine).PingPong();
  marker.SetActive(false);
  return marker;
}

}  // namespace lunora::tutorial
