#pragma once

#include <string>
#include <vector>

#include "engine/math/rect.h"
#include "engine/ui/label.h"

namespace lunora::tutorial {

/// A line of text with an arrow that ends on the thing that it explains. It stands as near to that
/// thing as it can while it, and its arrow, cover none of the texts and controls of the popup that
/// it is about: wide where there is room above or below, narrow beside.
class Callout : public Component {
 public:
  /// `parent` covers the screen.
  static Callout& Create(GameObject& parent);

  Ref<GameObject> arrowTutorial;

  /// Shows `line` about `popup`, and asks for a tap if one `leadsOn`. Without a `target` in the
  /// popup there is no arrow.
  void Show(std::string line, GameObject* target, GameObject& popup, bool leadsOn);
  /// What its arrow points at, if anything.
  const GameObject* Target() const { return target_.Get(); }

 private:
  void LateUpdate() override;
  /// Finds its place for where things are now.
  void Settle();
  /// What it must not cover, in its own coordinates.
  std::vector<Rect> KeepClear() const;
  Rect InOwn(const Rect& screen) const;

  Ref<GameObject> plate_;
  Ref<GameObject> portrait_;
  Ref<GameObject> lunora_;
  Ref<Label> text_;
  Ref<GameObject> next_;
  Ref<GameObject> target_;
  Ref<GameObject> popup_;
  /// The screen rectangles that its place was found for, and those of the last frame.
  Rect settledFor_, settledIn_;
  Rect lastSeen_, lastSeenIn_;
};

}  // namespace lunora::tutorial
