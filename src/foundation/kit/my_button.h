#pragma once

#include <string>

#include "engine/motion/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lunora::inline foundation {

/// What all buttons share, as `Service<ButtonEvents>()`.
struct ButtonEvents {
  /// A button was pressed; gives its name.
  Signal<const std::string&> clicked;
};

/// The game's button: it clicks audibly and reports each press.
class MyButton : public Button {
 public:
  static constexpr std::string_view kClickClip = "click";

  /// Plays its clip `kClickClip` on a press.
  Ref<Animator> animations;
  bool isClickSound = false;

  /// The parts of its look, as far as it has them.
  Ref<Image> image;
  Ref<Image> icon;
  Ref<Label> label;

  /// Acts as a press does, but without the animation and the report.
  void Submit();

 protected:
  void Start() override;
  void OnClick(const PointerEvent& event) override;
};

}  // namespace lunora::inline foundation
