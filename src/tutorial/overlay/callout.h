#pragma once

#include <string>

#include "engine/ui/label.h"

namespace lunora::tutorial {

/// A line of text with an arrow to the thing that it explains. It keeps clear of that thing, on the
/// side that has more room, and within the screen.
class Callout : public Component {
 public:
  /// `parent` covers the screen.
  static Callout& Create(GameObject& parent);

  Ref<GameObject> arrowTutorial;

  /// Shows `line`, and asks for a tap if one `leadsOn`. Without a `target` there is no arrow.
  void Show(std::string line, GameObject* target, bool leadsOn);

 private:
  void LateUpdate() override;

  Ref<GameObject> plate_;
  Ref<Label> text_;
  Ref<GameObject> next_;
  Ref<GameObject> target_;
};

}  // namespace lunora::tutorial
