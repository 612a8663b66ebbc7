/*
 * Components that change what a scene walk hands down to the objects below them: sorting, matrix,
 * touch switches and clip. They draw nothing themselves.
 */
#include "engine/ui/canvas.h"

#include "engine/render/inherited.h"
#include "engine/render/screen.h"

namespace lunora::inline engine {

void Canvas::Adjust(Inherited& inherited) const {
  if (sorting) inherited.sorting = *sorting;
}

GameObject& ScreenCanvas::Create(GameObject& root, std::string name, Sorting sorting) {
  GameObject& object = root.AddChild(std::move(name), {.size = Screen::CanvasSize()});
  object.Add<ScreenCanvas>(sorting);
  return object;
}

void ScreenCanvas::Update() {
  Object().size = Screen::CanvasSize();
}

void ScreenCanvas::Adjust(Inherited& inherited) const {
  Canvas::Adjust(inherited);
  // Replaces the matrix from above instead of extending it, which is what keeps the camera out.
  inherited.toScreen = Screen::CanvasToScreen() * Object().LocalToWorld();
  inherited.rect = Rect::Around(Vec2(0), Screen::CanvasSize());
}

void CanvasGroup::Adjust(Inherited& inherited) const {
  // An inner group can switch touches off, but never back on under an outer one that did.
  inherited.interactable = inherited.interactable && interactable;
  inherited.takesTouches = inherited.takesTouches && blocksRaycasts;
}

void RectMask::Adjust(Inherited& inherited) const {
  // The clip is an upright box on the screen, so a rotated mask clips to its bounds.
  inherited.clip = inherited.clip.Intersection(inherited.toScreen.Bounds(inherited.rect));
}

}  // namespace lunora::inline engine
