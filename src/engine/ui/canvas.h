#pragma once

#include <optional>

#include "engine/render/sorting.h"
#include "engine/scene/component.h"

namespace lunora::inline engine {

/// Sorts everything below its object as one, for drawing and for touches, unless a nearer canvas or
/// a graphic says otherwise. It serves in the world as well as on the screen.
class Canvas : public Component {
 public:
  Canvas() = default;
  explicit Canvas(Sorting sortedAt) : sorting(sortedAt) {}

  /// Without one it overrides nothing.
  std::optional<Sorting> sorting;

 protected:
  void Adjust(Inherited& inherited) const override;
};

/// A canvas that covers the screen, whatever the camera does. Its object lies directly in a scene.
class ScreenCanvas : public Canvas {
 public:
  using Canvas::Canvas;

  /// Adds a new one to `root`, on an object of its own.
  static GameObject& Create(GameObject& root, std::string name, Sorting sorting);

 private:
  void Update() override;
  void Adjust(Inherited& inherited) const override;
};

/// Switches the touches of everything below its object. Fading is the object's own `opacity`.
class CanvasGroup : public Component {
 public:
  /// Without it controls still stop touches, but do nothing.
  bool interactable = true;
  /// Without it touches pass through.
  bool blocksRaycasts = true;

 private:
  void Adjust(Inherited& inherited) const override;
};

/// Hides whatever below its object sticks out of that object's rectangle.
class RectMask : public Component {
 private:
  void Adjust(Inherited& inherited) const override;
};

}  // namespace lunora::inline engine
