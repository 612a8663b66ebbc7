/*
 * Walks the active objects under a root and collects the screen bounds of each label that has text
 * and some opacity.
 */
#include "foundation/popups/shown_texts.h"

#include "engine/ui/label.h"

namespace lunora::inline foundation {

std::vector<Rect> ShownTexts(const GameObject& root, const GameObject* besides) {
  std::vector<Rect> texts;
  root.Walk(Include::Active, [&](const GameObject& object) {
    const auto* label = object.Get<Label>();
    // Tests the label's own alpha, not the opacity of its parents.
    if (label && !label->text.empty() && label->color.a > 0 &&
        !(besides && object.IsWithin(*besides))) {
      texts.push_back(object.LocalToScreen().Bounds(label->LettersRect()));
    }
    return true;
  });
  return texts;
}

}  // namespace lunora::inline foundation
