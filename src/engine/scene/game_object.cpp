/*
 * Keeps the object tree consistent: who owns whom, which objects are effectively active, and which
 * are marked for removal. Moves go through Detach, which takes the owning pointer out of the old
 * parent's list. Changes of activity spread down the tree first and reach the components
 * afterwards, while destruction only marks a subtree here and leaves the freeing to Stage.
 */
#include "engine/scene/game_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/motion/tween.h"
#include "engine/scene/stage.h"

namespace lunora::inline engine {

GameObject::GameObject(std::string rootName) : name(std::move(rootName)) {}

GameObject::~GameObject() {
  Expire();
}

GameObject& GameObject::AddChild(std::string childName, const Place& place) {
  GameObject& child = *children_.emplace_back(std::make_unique<GameObject>(std::move(childName)));
  child.SetPlace(place);
  child.parent_ = this;
  // A new child has no components yet, so copying the flag is enough and no hook has to hear of
  // it.
  child.active_ = active_;
  child.destroyed_ = destroyed_;
  return child;
}

std::vector<GameObject*> GameObject::Children() const {
  std::vector<GameObject*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) {
    // Below a destroyed object everything is marked, so there the children are listed all the
    // same.
    if (!child->destroyed_ || destroyed_) children.push_back(child.get());
  }
  return children;
}

GameObject* GameObject::FindChild(std::string_view wanted) const {
  GameObject* found = nullptr;
  Walk(Include::Inactive, [&](GameObject& object) {
    if (&object != this && object.name == wanted) found = &object;
    return !found;
  });
  return found;
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void GameObject::SetParent(GameObject& parent) {
  // A root has no owner to be taken from, and a move below itself would make a cycle. Both are
  // refused before anything changes.
  if (!parent_ || parent.IsWithin(*this)) {
    throw std::logic_error("\"" + name + "\" cannot be moved below \"" + parent.name + "\"");
  }
  // Detach looks in the list of the old parent, so parent_ may change only after it.
  parent.children_.push_back(Detach());
  parent_ = &parent;
  // It may have been marked along with its old parent, which it would no longer go with.
  if (destroyed_) Service<Stage>().QueueDestruction(*this);
  RefreshActive();
}

void GameObject::SetSiblingIndex(std::size_t index) {
  auto self = Detach();
  auto& siblings = parent_->children_;
  // The index counts the siblings without this object. In A, B, C, moving A to 1 gives B, A, C,
  // and MoveToFront's 3 is cut to 2, the end.
  const auto at = static_cast<std::ptrdiff_t>(std::min(index, siblings.size()));
  siblings.insert(siblings.begin() + at, std::move(self));
}

void GameObject::MoveToFront() {
  SetSiblingIndex(parent_->children_.size());
}

std::unique_ptr<GameObject> GameObject::Detach() {
  auto& siblings = parent_->children_;
  const auto entry = std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get);
  auto self = std::move(*entry);
  siblings.erase(entry);
  return self;
}

void GameObject::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActive();
}

void GameObject::BuildAsleep(const std::function<void(GameObject&)>& build) {
  asleep_ = true;
  RefreshActive();
  build(*this);
  // While asleep_ is set it outweighs activeSelf_, so a SetActive made by the build only takes
  // effect in the refresh below.
  asleep_ = false;
  RefreshActive();
}

void GameObject::RefreshActive() {
  // The whole subtree changes before any hook runs, so that hooks find each other's objects.
  std::vector<Component*> affected;
  SpreadActive(affected);
  for (Component* component : affected) component->Sync();
}

void GameObject::SpreadActive(std::vector<Component*>& affected) {
  const bool active = activeSelf_ && !asleep_ && (!parent_ || parent_->active_);
  // Descendants depend on this flag alone from above, so where it stays the same the subtree needs
  // no visit.
  if (active == active_) return;
  active_ = active;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->SpreadActive(affected);
}

void GameObject::Destroy() {
  if (destroyed_ || !parent_) return;
  // The assignment also yields the true that keeps the walk going. Parts that were marked earlier
  // are skipped by Walk.
  Walk(Include::Inactive, [](GameObject& object) { return object.destroyed_ = true; });
  Service<Stage>().QueueDestruction(*this);
}

void GameObject::Destroy(float seconds) {
  Tweens::After(seconds, [self = Ref(*this)] {
    if (self) self->Destroy();
  });
}

void GameObject::DestroyChildren() {
  for (const auto& child : children_) child->Destroy();
}

void GameObject::KeepAcrossScenes() {
  if (!IsPersistent()) SetParent(Scenes::PersistentRoot());
}

bool GameObject::IsPersistent() const {
  return IsWithin(Scenes::PersistentRoot());
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  components_.emplace_back(std::move(component))->Sync();
}

}  // namespace lunora::inline engine
