#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lunora::tutorial {

/// Lunoria and the frame that her words are typed into.
class Speech : public Component {
 public:
  static Speech& Create(GameObject& parent);

  Ref<Image> lunora;
  Ref<GameObject> dialogueFrame;
  Ref<Label> dialogueText;
  Ref<GameObject> dialogueNext;
  /// Seconds for each character.
  float spawnRate = 0.01f;

  /// Shows it with Lunoria at the left or the right. A `raised` frame leaves the menu's row free.
  void Show(bool isLunora, bool atLeft, bool raised);
  /// Types `line`, and then asks for a tap if one `leadsOn`.
  void Say(std::string line, bool leadsOn);
  bool IsTyping() const { return !isFinishSpawn_; }
  /// Writes the rest of the line at once.
  void Hurry() { isFinishSpawn_ = true; }

 private:
  Routine IESpawnDialog(bool leadsOn);

  Ref<GameObject> tail_;
  Ref<GameObject> nameTag_;
  RoutineHandle typing_;
  bool isFinishSpawn_ = true;
};

}  // namespace lunora::tutorial
