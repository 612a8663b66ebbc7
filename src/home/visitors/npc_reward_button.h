#pragma once

#include "engine/scene/component.h"
#include "foundation/frame/sorting_layers.h"

namespace lunora::home {

/// The gift over a visitor's head. Its object is the button, with a canvas of its own.
class NpcRewardButton : public Component {
 public:
  int editLayer = SortingLayer::Background;
  int normalLayer = SortingLayer::TempObject;

  /// Keeps the gift from covering the preview of an expansion.
  void ChangeLayer();
  void onClick();

 private:
  void OnEnable() override { ChangeLayer(); }
  void Start() override;
};

}  // namespace lunora::home
