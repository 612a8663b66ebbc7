#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/affine.h"
#include "engine/scene/place.h"

namespace lunora::inline engine {

class Component;

/// Whether a search looks at inactive objects too. None looks at destroyed ones.
enum class Include { Active, Inactive };

/// A node of a scene: a place, children, and the components that give it a look and a behaviour.
/// Its parent owns it. Below a screen canvas its "world" is the canvas's, in reference pixels from
/// the centre of the screen; elsewhere it is the camera's.
class GameObject : public Tracked, public Place {
 public:
  /// Makes a root. Every other object comes from `AddChild` or from a template.
  explicit GameObject(std::string rootName);
  ~GameObject();

  std::string name;
  std::string tag;
  Vec2 scale{1};
  /// Degrees, anticlockwise.
  float rotation = 0;
  /// Fades the object and everything below it.
  float opacity = 1;

  GameObject& AddChild(std::string childName, const Place& place = {});
  /// Null for a root.
  GameObject* Parent() const { return parent_; }
  /// The children that are not destroyed, back to front. A copy, so they may be moved meanwhile.
  std::vector<GameObject*> Children() const;
  /// The first object named `wanted` anywhere below, active or not; null without one.
  GameObject* FindChild(std::string_view wanted) const;
  /// Whether this is `ancestor` or lies below it.
  bool IsWithin(const GameObject& ancestor) const;

  /// Becomes the last child of `parent`, keeping its local values.
  void SetParent(GameObject& parent);
  /// Becomes the last child of `parent`, keeping its place and size on the screen.
  void SetParentInPlace(GameObject& parent);
  void SetSiblingIndex(std::size_t index);
  /// Draws it over its siblings.
  void MoveToFront();

  void SetActive(bool active);
  bool IsActiveSelf() const { return activeSelf_; }
  /// Whether it and all its ancestors are active.
  bool IsActive() const { return active_; }
  /// Keeps it inactive while `build` works on it, whatever that does to `IsActiveSelf`.
  void BuildAsleep(const std::function<void(GameObject&)>& build);

  /// Removes the object and all below it at the end of the frame.
  void Destroy();
  /// The same, `seconds` of game time from now.
  void Destroy(float seconds);
  void DestroyChildren();
  bool IsDestroyed() const { return destroyed_; }

  /// Moves it out of the scene, so that it outlives scene loads.
  void KeepAcrossScenes();
  bool IsPersistent() const;

  /// Adds a component. On an active object its creation hook runs before this returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  /// Its first component of type `T`, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }

  /// The nearest `T` on this object or above it, or null.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }

  /// The first `T` on this object or below it, or null.
  template <class T>
  T* GetInChildren(Include include = Include::Active) const {
    T* found = nullptr;
    Walk(include, [&](const GameObject& object) { return !(found = object.Get<T>()); });
    return found;
  }

  /// The `T` of each object from this one down that has one.
  template <class T>
  std::vector<T*> GetAllInChildren(Include include = Include::Active) const {
    std::vector<T*> all;
    Walk(include, [&](const GameObject& object) {
      if (T* found = object.Get<T>()) all.push_back(found);
      return true;
    });
    return all;
  }

  /// Calls `visit` for this object and all below it, parents first, until it returns false.
  template <class Visit>
  bool Walk(Include include, Visit&& visit) const {
    if (destroyed_ || (include == Include::Active && !active_)) return true;
    if (!visit(const_cast<GameObject&>(*this))) return false;
    for (const auto& child : children_) {
      if (!child->Walk(include, visit)) return false;
    }
    return true;
  }

  void SetPlace(const Place& place) { static_cast<Place&>(*this) = place; }
  /// Its whole size: `size` and the span between the anchors.
  Vec2 Size() const;
  /// Its rectangle in its own coordinates.
  Rect LocalRect() const;
  Affine LocalToParent(const Rect& parentRect) const;
  Affine LocalToWorld() const;
  Vec2 WorldPosition() const { return LocalToWorld().origin; }
  void SetWorldPosition(Vec2 world);

  /// The screen, in pixels from its lower left, is where canvases and the camera's world meet.
  Affine LocalToScreen() const;
  Vec2 ScreenPosition() const { return LocalToScreen().origin; }
  Rect ScreenRect() const { return LocalToScreen().Bounds(LocalRect()); }
  void SetScreenPosition(Vec2 pixel);

 private:
  friend class Stage;
  friend class SceneWalk;

  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<GameObject> Detach();
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& affected);

  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool active_ = true;
  bool asleep_ = false;
  bool destroyed_ = false;
};

}  // namespace lunora::inline engine
