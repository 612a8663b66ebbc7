#pragma once

#include <string>

#include "engine/motion/tween.h"
#include "engine/ui/label.h"

namespace lunora::inline foundation {

/// A one-line message that pops up and fades, where it covers no text of an open popup. One
/// asked for while another shows is dropped.
class Toast : public Component {
 public:
  static constexpr std::string_view kTemplatePath = "Prefabs/Popups/Toast";

  /// The moving body.
  Ref<GameObject> Render;
  Ref<Label> TxtContent;
  /// A message is showing.
  bool IsStop = false;

  static Ref<Toast> Instance();
  static void Show(std::string content);
  static void ShowBot(std::string content) { Show(std::move(content)); }

  /// Sends the message off early, if it is standing still.
  void OnCloseToast();

 private:
  void InitUI(std::string content);
  Vec2 RestingPlace() const;
  void FadeOut(float seconds);

  bool isClosing_ = true;
};

void BuildToast(GameObject& object);

}  // namespace lunora::inline foundation
