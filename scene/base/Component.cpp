/*
 * Keeps the ownership tree and the two-way free-notification links between components. An owner
 * holds its children in insertion order and destroys them last first. Each free-notification link
 * is recorded on both ends, so the end being destroyed can unlink itself before it tells the
 * other. Insert and remove news goes to the owner first and then down through every component it
 * owns.
 */
#include "scene/base/Component.h"

#include <algorithm>

const TClass& TComponent::Class() {
  static const TClass c("TComponent", &TPersistent::Class());
  return c;
}

TComponent::TComponent(TComponent* owner) {
  if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent() {
  // Set first, so handlers called during teardown can see Destroying().
  destroying_ = true;
  while (!freeNotifies_.empty()) {
    TComponent* other = freeNotifies_.back();
    freeNotifies_.pop_back();
    // Unlinked before notifying, so the other's RemoveFreeNotification finds no stale entry
    // pointing back here.
    Unlink(other->freeNotifies_, this);
    other->Notification(this, TOperation::opRemove);
  }
  while (!components_.empty()) {
    TComponent* child = components_.back();
    components_.pop_back();
    // Cleared so the child's destructor does not call RemoveComponent on an owner that is already
    // tearing down.
    child->owner_ = nullptr;
    delete child;
  }
  if (owner_) owner_->RemoveComponent(this);
}

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount()) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return components_[static_cast<std::size_t>(index)];
}

void TComponent::InsertComponent(TComponent* component) {
  // Re-inserting under the same owner does nothing and adds no duplicate.
  if (component->owner_ == this) return;
  if (component->owner_) component->owner_->RemoveComponent(component);
  components_.push_back(component);
  component->owner_ = this;
  Notification(component, TOperation::opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
  if (component->owner_ != this) return;
  // Notified while the component is still listed, so the removed component itself also receives
  // opRemove through the walk.
  Notification(component, TOperation::opRemove);
  Unlink(components_, component);
  component->owner_ = nullptr;
}

void TComponent::FreeNotification(TComponent* component) {
  if (!component || component == this) return;
  if (std::find(freeNotifies_.begin(), freeNotifies_.end(), component) == freeNotifies_.end())
    freeNotifies_.push_back(component);
  // The link is mirrored, and duplicates are skipped on both sides.
  if (std::find(component->freeNotifies_.begin(), component->freeNotifies_.end(), this) ==
      component->freeNotifies_.end())
    component->freeNotifies_.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* component) {
  if (!component) return;
  Unlink(freeNotifies_, component);
  Unlink(component->freeNotifies_, this);
}

void TComponent::Notification(TComponent* component, TOperation operation) {
  if (operation == TOperation::opRemove) RemoveFreeNotification(component);
  // A handler may free components of this one: walk a copy.
  const std::vector<TComponent*> children = components_;
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (std::find(components_.begin(), components_.end(), *it) != components_.end())
      (*it)->Notification(component, operation);
}

void TComponent::Unlink(std::vector<TComponent*>& list, TComponent* component) {
  const auto it = std::find(list.begin(), list.end(), component);
  if (it != list.end()) list.erase(it);
}
