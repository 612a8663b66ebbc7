/*
 * Turns places into transforms and back. Sizes and transforms are worked out on demand by
 * recursion up to the root, so a change in a parent shows at once in everything below. The setters
 * invert the same chain to find the local position.
 */
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"

namespace lunora::inline engine {
namespace {

/// From the world that `object` lives in to the screen.
Affine WorldToScreen(const GameObject& object) {
  return object.GetInParents<ScreenCanvas>() ? Screen::CanvasToScreen() : Camera::MainToScreen();
}

}  // namespace

Vec2 GameObject::Size() const {
  if (anchorMin == anchorMax || !parent_) return size;
  // With anchors 0 and 1, a parent 800 wide and a size of -20, the result is 780.
  return size + (anchorMax - anchorMin) * parent_->Size();
}

Rect GameObject::LocalRect() const {
  const Vec2 whole = Size();
  return {-pivot * whole, (1.f - pivot) * whole};
}

Affine GameObject::LocalToParent(const Rect& parentRect) const {
  const Vec2 anchor = parentRect.At(anchorMin + (anchorMax - anchorMin) * pivot);
  return Affine::From(anchor + position, rotation, scale);
}

Affine GameObject::LocalToWorld() const {
  return parent_ ? parent_->LocalToWorld() * LocalToParent(parent_->LocalRect()) : Affine();
}

void GameObject::SetWorldPosition(Vec2 world) {
  if (!parent_) return;
  const Vec2 inParent = parent_->LocalToWorld().Inverse() * world;
  // With the position at zero, the origin of LocalToParent is the anchor point alone, which is
  // then subtracted.
  position = Vec2(0);
  position = inParent - LocalToParent(parent_->LocalRect()).origin;
}

Affine GameObject::LocalToScreen() const {
  return WorldToScreen(*this) * LocalToWorld();
}

void GameObject::SetScreenPosition(Vec2 pixel) {
  SetWorldPosition(WorldToScreen(*this).Inverse() * pixel);
}

void GameObject::SetParentInPlace(GameObject& parent) {
  const Affine onScreen = LocalToScreen();
  const Vec2 whole = Size();
  SetParent(parent);

  const Affine local = parent.LocalToScreen().Inverse() * onScreen;
  // The new parent may stretch the object differently. If it was 780 wide and is now 480, size
  // grows by 300.
  size += whole - Size();
  // A mirrored x stays a mirrored x, and does not become half a turn with a mirrored y.
  const float width = std::copysign(glm::length(local.x), scale.x);
  if (width != 0) {
    // For an unturned object scaled by -2 and 3, width is -2 and the determinant -6, which gives
    // back 3 for y and an angle of 0.
    scale = {width, local.Determinant() / width};
    rotation = AngleOf(local.x / width);
  }
  SetScreenPosition(onScreen.origin);
}

}  // namespace lunora::inline engine
