/*
 * Walks the object trees depth first and hands each live component to the visitor, with the
 * transform, rectangle and tint gathered from its ancestors. Run starts every tree from the same
 * screen-wide state, and Descend passes a changed copy down, so siblings do not affect each other.
 */
#include "engine/render/scene_walk.h"

#include "engine/application.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"

namespace lunora::inline engine {

void SceneWalk::Run(const Visit& visit, bool forTouch) {
  const Inherited top{
      .toScreen = Camera::MainToScreen(), .clip = {Vec2(0), Screen::Size()}, .forTouch = forTouch};
  if (!Application::IsPaused()) {
    Descend(Scenes::Root(), top, visit);
    Descend(Scenes::PersistentRoot(), top, visit);
  }
  Descend(Scenes::SystemRoot(), top, visit);
}

void SceneWalk::Descend(const GameObject& object, const Inherited& parent, const Visit& visit) {
  Inherited own = parent;
  own.toScreen = parent.toScreen * object.LocalToParent(parent.rect);
  // Anchors at 0 and 1 stretch the object with its parent: a parent 800 wide and a size of -20
  // give 780.
  const Vec2 size = object.size + (object.anchorMax - object.anchorMin) * parent.rect.Size();
  own.rect = {-object.pivot * size, (1.f - object.pivot) * size};
  own.tint.a *= object.opacity;

  // Every adjustment comes before the first visit, so it also reaches components listed earlier on
  // the same object.
  for (const auto& component : object.components_) {
    if (component->live_) component->Adjust(own);
  }
  for (const auto& component : object.components_) {
    if (component->live_) visit(*component, own);
  }
  for (const auto& child : object.children_) {
    if (child->active_) Descend(*child, own, visit);
  }
}

}  // namespace lunora::inline engine
